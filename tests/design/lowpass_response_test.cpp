/*
 * Checks lowpass attenuation for Butterworth, Chebyshev and loss-polynomial Bessel and Legendre
 * responses. It tests the level at the passband edge, exactness far into the stopband, and the
 * Chebyshev ripple extremes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/all_pole_losses.h"
#include "design/lowpass_response.h"

namespace vesk {
namespace {

// Half-power attenuation is 10 log10 2, about 3.0103 dB.
const double kHalfPowerDb = 10.0 * std::log10(2.0);

// Copies the loss polynomial into long doubles, which is what FromLossPolynomial takes.
LowpassResponse AllPole(FilterFamily family, int n, const Polynomial& loss) {
    return LowpassResponse::FromLossPolynomial(family, n, std::vector<long double>(loss.begin(), loss.end()));
}

TEST(LowpassResponse, ReachesItsEdgeLevelAtTheEdge) {
    for (int n = 1; n <= 12; ++n) {
        EXPECT_NEAR(static_cast<double>(LowpassResponse::Butterworth(n).AttenuationDb(1.0L)), kHalfPowerDb, 1e-14);
        EXPECT_NEAR(static_cast<double>(LowpassResponse::Chebyshev(n, 0.5).AttenuationDb(1.0L)), 0.5, 1e-14);
        EXPECT_NEAR(static_cast<double>(AllPole(FilterFamily::kBessel, n, BesselLoss(n)).AttenuationDb(1.0L)),
                    kHalfPowerDb, 1e-14);
        EXPECT_NEAR(static_cast<double>(AllPole(FilterFamily::kLegendre, n, LegendreLoss(n)).AttenuationDb(1.0L)),
                    kHalfPowerDb, 1e-14);
    }
}

TEST(LowpassResponse, StaysFiniteAndExactDeepInTheStopband) {
    // 20 n log10 x far out, where 1 + x^2n no longer fits a double.
    const long double x = 1e16L;
    // 20 n log10 x with n = 20 and x = 1e16 gives 6400 dB.
    EXPECT_NEAR(static_cast<double>(LowpassResponse::Butterworth(20).AttenuationDb(x)), 20.0 * 20 * 16, 1e-9);
    // T_n(x) ~ (2x)^n / 2 there.
    const double eps2 = std::expm1(0.1 * std::log(10.0));
    const double expected = 10.0 * std::log10(eps2) + 20.0 * (20 * std::log10(2e16) - std::log10(2.0));
    EXPECT_NEAR(static_cast<double>(LowpassResponse::Chebyshev(20, 1.0).AttenuationDb(x)), expected, 1e-9);
}

TEST(LowpassResponse, ChebyshevRipplesBetweenZeroAndTheRipple) {
    const LowpassResponse response = LowpassResponse::Chebyshev(5, 1.0);
    EXPECT_NEAR(static_cast<double>(response.AttenuationDb(0.0L)), 0.0, 1e-15);
    // T5(cos(pi/5)) = cos(pi) = -1 gives the full 1 dB ripple; T5(0) = 0 gives 0 dB.
    EXPECT_NEAR(static_cast<double>(response.AttenuationDb(std::cos(3.14159265358979323846L / 5))), 1.0, 1e-12);
}

}  // namespace
}  // namespace vesk
