// The level 20*log10|A| - gain_hosei: the plain expression wherever the sum
// of squares holds |A|^2, and the true finite level where it overflows or
// underflows although A is finite and not 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/level_db.h"

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

// Allowed distance of a scaled level from the true one, in units in the last
// place of the true level.
constexpr double kScaledUlps = 2.0;

double PlainLevel(Complex a, double gain_hosei) {
    return 20.0 * std::log10(std::sqrt(a.im * a.im + a.re * a.re)) - gain_hosei;
}

// The true level to 64 bits: the long double squares neither overflow nor
// underflow for any finite double.
long double ReferenceLevel(Complex a, double gain_hosei) {
    const long double re = a.re;
    const long double im = a.im;
    return 20.0L * std::log10(std::sqrt(im * im + re * re)) - gain_hosei;
}

double UlpsFromReference(Complex a, double gain_hosei) {
    const long double reference = ReferenceLevel(a, gain_hosei);
    const double nearest = static_cast<double>(reference);
    const double ulp = std::nextafter(std::abs(nearest), kInf) - std::abs(nearest);
    return static_cast<double>(std::abs(LevelDb(a, gain_hosei) - reference) / ulp);
}

TEST(LevelDb, IsThePlainExpressionBitForBitWhereTheSumHoldsTheSquares) {
    const struct {
        const char* name;
        Complex a;
        double gain_hosei;
    } cases[] = {
        {"divider", {2.0, 0.0}, 0.0},
        {"with a gain correction", {2.0, 0.0}, 1.5},
        {"both parts", {-0.3, 4.7e3}, -20.0},
        {"sum just below overflow", {0.9e154, -0.9e154}, 0.0},
        {"largest part whose square is finite", {0.0, 1.3e154}, 3.0},
        {"just above underflow", {1e-154, 0.0}, 0.0},
        {"subnormal sum", {0.0, 1e-160}, 0.0},
        {"zero", {0.0, 0.0}, 0.0},
        {"negative zeros", {-0.0, -0.0}, 2.0},
        {"infinite real part", {-kInf, 1.0}, 0.0},
        {"infinite imaginary part", {0.0, kInf}, 6.0},
        {"infinite and huge", {kInf, kMax}, 0.0},
        {"NaN part", {kNaN, 1e300}, 0.0},
        {"NaN and infinite", {kInf, kNaN}, 0.0},
    };
    for (const auto& c : cases) {
        const double expected = PlainLevel(c.a, c.gain_hosei);
        const double level = LevelDb(c.a, c.gain_hosei);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(level)) << c.name << ": " << level;
        } else {
            EXPECT_EQ(level, expected) << c.name;
        }
    }
}

TEST(LevelDb, IsTheTrueFiniteLevelWhereTheSquaresOverflowOrUnderflow) {
    const struct {
        const char* name;
        Complex a;
        double gain_hosei;
    } cases[] = {
        {"real part squared overflows", {1e200, 0.0}, 0.0},
        {"imaginary part squared overflows", {0.0, -1e200}, 0.0},
        {"sum overflows, each square not", {1e154, 1.3e154}, 0.0},
        {"0 Hz constants multiplied", {-1e300, 3e250}, 0.0},
        {"largest parts: |A| above the largest double", {kMax, -kMax}, 10.0},
        {"huge and tiny parts", {-1e300, 1e-300}, 0.0},
        {"real part squared underflows", {1e-200, 0.0}, 0.0},
        {"both squares underflow", {-3e-170, 4e-170}, -6.0},
        {"smallest subnormal", {0.0, kTiniest}, 0.0},
        {"smallest subnormal in both parts", {-kTiniest, kTiniest}, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(std::isinf(PlainLevel(c.a, c.gain_hosei))) << c.name << ": the case must lose the plain sum";
        const double level = LevelDb(c.a, c.gain_hosei);
        EXPECT_TRUE(std::isfinite(level)) << c.name << ": " << level;
        EXPECT_LE(UlpsFromReference(c.a, c.gain_hosei), kScaledUlps)
            << c.name << ": " << level << " against " << static_cast<double>(ReferenceLevel(c.a, c.gain_hosei));
    }
}

// Every binary exponent the scaled level can meet, with parts in several
// ratios and both signs, against the 64-bit reference.
TEST(LevelDb, ScaledLevelStaysWithinTwoUlpsAtEveryExponent) {
    const double ratios[] = {0.0, 1e-20, 0.37, 1.0, -0.999};
    const double mantissas[] = {1.0, 1.4142135623730951, 1.9999999999999998};
    double worst = 0.0;
    for (int e = std::numeric_limits<double>::min_exponent - 53; e < std::numeric_limits<double>::max_exponent; ++e) {
        for (const double m : mantissas) {
            for (const double ratio : ratios) {
                const Complex a{-std::ldexp(m, e), ratio * std::ldexp(m, e)};
                if (!std::isinf(PlainLevel(a, 0.0))) continue;  // the plain expression's range
                worst = std::max(worst, UlpsFromReference(a, 0.0));
                worst = std::max(worst, UlpsFromReference({a.im, a.re}, 0.0));
            }
        }
    }
    EXPECT_LE(worst, kScaledUlps);
}

}  // namespace
}  // namespace vesk
