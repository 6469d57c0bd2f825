// Reproducible random draws for the yield: xoshiro256** seeded by splitmix64,
// and the uniform and normal draws in [-1, 1) and in units of three standard
// deviations made from its outputs.
#pragma once

#include <array>
#include <cstdint>

namespace vesk {

// splitmix64: the state starts at the seed and advances by 0x9E3779B97F4A7C15
// before each output.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();

private:
    std::uint64_t state_;
};

// xoshiro256**, its four state words the first four outputs of splitmix64
// from the seed.
class Xoshiro256StarStar {
public:
    explicit Xoshiro256StarStar(std::uint64_t seed);
    std::uint64_t Next();

private:
    std::array<std::uint64_t, 4> s_;
};

enum class Distribution { kUniform, kNormal };

// 2 * ((next() >> 11) * 2^-53) - 1: uniform in [-1, 1).
double UniformDraw(Xoshiro256StarStar& generator);

// z / 3 with z = sqrt(-2 ln v1) * cos(2 pi v2), v1 = ((next() >> 11) + 1) * 2^-53
// drawn first, then v2 = (next() >> 11) * 2^-53: a normal draw whose standard
// deviation is a third, not truncated.
double NormalDraw(Xoshiro256StarStar& generator);

double Draw(Xoshiro256StarStar& generator, Distribution distribution);

}  // namespace vesk
