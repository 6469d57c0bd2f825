/*
 * Converts a sweep's phases from radians to degrees and removes the 360-degree wraps point by
 * point, using the group delay to predict each step. A non-finite phase stays NaN and ends the
 * current run. The next finite point starts a new run in (-180, 180], and every later point in a
 * run takes the branch nearest its prediction.
 */
#include "network/phase_unwrap.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

namespace vesk {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The same angle in (-180, 180].
double IntoPrincipalRange(double degrees) { return degrees - 360.0 * std::ceil((degrees - 180.0) / 360.0); }

// The angle degrees + k*360 nearest to target.
double NearestBranch(double degrees, double target) { return degrees + 360.0 * std::round((target - degrees) / 360.0); }

}  // namespace

std::vector<double> UnwrapPhaseDegrees(std::span<const double> omega, std::span<const double> phase_radians,
                                       std::span<const double> delay) {
    assert(omega.size() == phase_radians.size() && delay.size() == phase_radians.size());
    std::vector<double> unwrapped(phase_radians.size(), std::numeric_limits<double>::quiet_NaN());
    bool restart = true;
    for (std::size_t i = 0; i < phase_radians.size(); ++i) {
        const double phase = phase_radians[i] * kDegreesPerRadian;
        if (!std::isfinite(phase)) {
            restart = true;
            continue;
        }
        if (restart) {
            // For example, 190 gives ceil(10/360) = 1 and becomes -170, while 180 stays 180.
            unwrapped[i] = IntoPrincipalRange(phase);
            restart = false;
            continue;
        }
        // tau = -d(phase)/dw, so the phase moves by -tau * dw.
        const double turn = (delay[i - 1] + delay[i]) / 2.0 * (omega[i] - omega[i - 1]) * kDegreesPerRadian;
        // A non-finite turn, from a NaN or infinite delay, falls back to the previous phase as the
        // prediction.
        const double expected = std::isfinite(turn) ? unwrapped[i - 1] - turn : unwrapped[i - 1];
        // For example, with a previous phase of 170, a turn of -30 and an expected 200, a wrapped
        // -160 becomes -160 + 360 = 200.
        unwrapped[i] = NearestBranch(phase, expected);
    }
    return unwrapped;
}

}  // namespace vesk
