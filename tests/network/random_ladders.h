// Random ladders and sweeps for the tests that hold a whole-sweep evaluation
// to the point-by-point one bit for bit.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "circuit/circuit_description.h"
#include "network/two_pi.h"

namespace vesk::testing {

// Up to 39 sections of every type, a quarter of the values extreme (zeros of
// both signs, 1e-300, 1e300, infinity, negative); every tenth ladder starts
// with a tank that resonates exactly at 1 Hz.
inline std::unique_ptr<CircuitDescription> RandomLadder(std::mt19937_64& random, int trial) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double extremes[] = {0.0, -0.0, 1e-300, 1e300, kInf, -1.0, 50.0, 1e-3, 1e-6};
    const auto value = [&] {
        return random() % 4 == 0 ? extremes[random() % std::size(extremes)]
                                 : std::ldexp(static_cast<double>(random() % 1000 + 1), -static_cast<int>(random() % 30));
    };
    auto record = std::make_unique<CircuitDescription>();
    record->element_count = static_cast<int>(random() % 40);
    for (int i = 0; i < record->element_count; ++i) {
        record->elements[static_cast<std::size_t>(i)] = {static_cast<int>(random() % 8) + 1, value(), value(), value()};
    }
    const double w = 1.0 * TwoPi;
    if (trial % 10 == 0 && record->element_count > 0) record->elements[0] = {5, 0.0, 1.0, 1.0 / w / w};
    return record;
}

// 300 frequencies from -4 kHz to 5 kHz, then 0 Hz of both signs, 1 Hz, huge,
// infinite and NaN frequencies.
inline std::vector<double> TestSweep() {
    std::vector<double> f;
    for (int b = 0; b < 300; ++b) f.push_back(((5000.0 + 4000.0) / 299.0) * b - 4000.0);
    f.insert(f.end(), {0.0, -0.0, 1.0, 1e300, std::numeric_limits<double>::infinity(), std::nan("")});
    return f;
}

// Bits, signed zeros included; a NaN is a NaN (its sign and payload show
// nowhere: every output writes "nan").
inline bool SameBits(double x, double y) {
    return (std::isnan(x) && std::isnan(y)) || std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

}  // namespace vesk::testing
