// The series arithmetic behind the limits: how far a result is known, and
// the limits of parts, ratios and log-derivatives.
#include "network/limit_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// 1/(1 + t) = 1 - t + t^2 - ..., known up to t^(terms - 1).
LaurentSeries Geometric(int terms) {
    std::vector<Complex> c;
    for (int n = 0; n < terms; ++n) c.push_back({n % 2 == 0 ? 1.0 : -1.0, 0.0});
    LaurentSeries s = LaurentSeries::Polynomial(c, 0);
    s.top = terms - 1;
    return s;
}

LimitSeries Regular(std::vector<Complex> c, int lo) { return LimitSeries::Regular(LaurentSeries::Polynomial(c, lo)); }

TEST(LaurentSeries, AProductIsKnownAsFarAsBothFactorsAre) {
    // t^-2 * (1 - t + t^2 - t^3 + ?): known up to t^1.
    const LaurentSeries p = Multiply(LaurentSeries::Monomial({2.0, 0.0}, -2), Geometric(4), 16);
    EXPECT_EQ(p.lo, -2);
    EXPECT_EQ(p.top, 1);
    EXPECT_EQ(p.At(-1).re, -2.0);
    EXPECT_EQ(p.At(1).re, -2.0);
    // Zero times anything is zero at every order.
    EXPECT_TRUE(Multiply(LaurentSeries::Zero(), Geometric(4), 16).ExactlyZero());
}

TEST(LaurentSeries, CancelledLeadingTermsLeaveTheRestUnknownOrZero) {
    // (1 - t + t^2 - ?) - 1 + t - t^2 is zero as far as it is known: its part
    // at order 0 is 0, but whether it has a part at t^3 nobody knows.
    const LaurentSeries rest = Subtract(Geometric(3), LaurentSeries::Polynomial({{1, 0}, {-1, 0}, {1, 0}}, 0), 16);
    EXPECT_TRUE(rest.Empty());
    EXPECT_FALSE(rest.ExactlyZero());
    EXPECT_EQ(PartLimit(rest, &Complex::re, false), 0.0);
    EXPECT_EQ(LeadingPart(rest, &Complex::re, false), std::nullopt);
    EXPECT_EQ(LeadingPart(rest, &Complex::re, true), 0.0);
    // Shifted below order 0, even the limit at order 0 is unknown.
    const LaurentSeries low = Multiply(rest, LaurentSeries::Monomial({1.0, 0.0}, -5), 16);
    EXPECT_EQ(PartLimit(low, &Complex::re, false), std::nullopt);
    EXPECT_EQ(PartLimit(low, &Complex::re, true), 0.0);
}

struct RatioCase {
    const char* name;
    LimitSeries numerator;
    LimitSeries denominator;
    Complex limit;
};

TEST(LimitSeries, RatiosTakeEachPartsLimit) {
    const RatioCase cases[] = {
        // (50/d + 1) / (1/d): a short after 50 ohm.
        {"IdealLevelDecides", Add(Scale(LimitSeries::Ideal({1, 0}), {50, 0}), Regular({{1, 0}}, 0), 16),
         LimitSeries::Ideal({1, 0}), {50, 0}},
        // (100 + (-j/t)) / 1: a real part that stays, an imaginary one that does not.
        {"EachPartItsOwn", Regular({{0, -1}, {100, 0}}, -1), Regular({{1, 0}}, 0), {100, -kInf}},
        // (1 - j t) / (j t): 1/(j t) - 1.
        {"PoleOfTheRatio", Regular({{1, 0}, {0, -1}}, 0), Regular({{0, 1}}, 1), {-1, -kInf}},
        // 1 / 0 exactly: as Divide, inf where the part is not zero.
        {"ExactlyZeroDenominator", Regular({{1, 0}}, 0), LimitSeries{}, {kInf, 0}},
        // (1/d) / (1/d^2 + 1/(t d)): the higher power of 1/d wins, whatever t does.
        {"HigherPowerOfTheScaleWins", LimitSeries::Ideal({1, 0}),
         Add(Multiply(LimitSeries::Ideal({1, 0}), LimitSeries::Ideal({1, 0}), 16),
             Multiply(LimitSeries::Ideal({1, 0}), Regular({{1, 0}}, -1), 16), 16),
         {0, 0}},
    };
    for (const RatioCase& c : cases) {
        const std::optional<Complex> limit = RatioLimit(c.numerator, c.denominator, 16, false);
        ASSERT_TRUE(limit) << c.name;
        EXPECT_EQ(limit->re, c.limit.re) << c.name;
        EXPECT_EQ(limit->im, c.limit.im) << c.name;
    }
}

TEST(LimitSeries, LogDerivativeKeepsTheRegularPart) {
    // x = -j/t + 1: x'/x = -1/t + 1/(-j) + O(t), Im -> 1.
    EXPECT_EQ(ImaginaryLogDerivativeLimit(Regular({{0, -1}, {1, 0}}, -1), false), 1.0);
    // From the lowest power of the scale: (-j/t + 1)/d + 5.
    const LimitSeries scaled = Add(Multiply(LimitSeries::Ideal({1, 0}), Regular({{0, -1}, {1, 0}}, -1), 16),
                                   Regular({{5, 0}}, 0), 16);
    EXPECT_EQ(ImaginaryLogDerivativeLimit(scaled, false), 1.0);
    EXPECT_TRUE(std::isnan(*ImaginaryLogDerivativeLimit(LimitSeries{}, false)));
}

}  // namespace
}  // namespace vesk
