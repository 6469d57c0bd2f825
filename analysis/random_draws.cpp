/*
 * Implements the splitmix64 and xoshiro256** generators and turns their 64-bit outputs into
 * uniform and normal draws. Each draw keeps the top 53 bits of an output, scaled by 2^-53. The
 * normal draw uses two outputs in a fixed order, so the same seed repeats the same sequence of
 * draws.
 */
#include "analysis/random_draws.h"

#include <bit>
#include <cmath>

namespace vesk {
namespace {

constexpr double kUnitStep = 0x1p-53;
// The double nearest 2 pi, for the angle of the normal draw.
constexpr double kTwoPiNearest = 6.283185307179586;

// Dropping the low 11 bits leaves 53, which a double holds exactly, giving [0, 1).
double Unit53(std::uint64_t bits) { return static_cast<double>(bits >> 11) * kUnitStep; }

}  // namespace

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Xoshiro256StarStar::Xoshiro256StarStar(std::uint64_t seed) {
    SplitMix64 seeder(seed);
    for (std::uint64_t& word : s_) word = seeder.Next();
}

std::uint64_t Xoshiro256StarStar::Next() {
    const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return result;
}

// An output of 0 maps to -1, and the largest output stays just below 1.
double UniformDraw(Xoshiro256StarStar& generator) { return 2.0 * Unit53(generator.Next()) - 1.0; }

double NormalDraw(Xoshiro256StarStar& generator) {
    // Adding one before scaling keeps v1 in (0, 1], so log(v1) stays finite; v1 = 1 gives z = 0.
    const double v1 = static_cast<double>((generator.Next() >> 11) + 1) * kUnitStep;
    const double v2 = Unit53(generator.Next());
    const double z = std::sqrt(-2.0 * std::log(v1)) * std::cos(kTwoPiNearest * v2);
    // Dividing by 3 makes the standard deviation a third, so a draw of ±1 lies three deviations
    // out.
    return z / 3.0;
}

double Draw(Xoshiro256StarStar& generator, Distribution distribution) {
    return distribution == Distribution::kUniform ? UniformDraw(generator) : NormalDraw(generator);
}

}  // namespace vesk
