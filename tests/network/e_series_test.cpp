#include "network/e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vesk {
namespace {

// Each series' count and the values where the standard departs from the
// rounded geometric steps round(10^(i/n)) (to 2 or 3 significant digits):
// typed out here a second time, apart from the table under test.
struct SeriesFacts {
    ESeries series;
    std::size_t count;
    std::vector<int> exceptions;
};

const SeriesFacts kFacts[] = {
    {ESeries::E3, 3, {47}},
    {ESeries::E6, 6, {33, 47}},
    {ESeries::E12, 12, {27, 33, 39, 47, 82}},
    {ESeries::E24, 24, {27, 30, 33, 36, 39, 43, 47, 82}},
    {ESeries::E48, 48, {}},
    {ESeries::E96, 96, {}},
    {ESeries::E192, 192, {920}},
};

TEST(ESeries, CountsRiseAndKnownExceptions) {
    for (const SeriesFacts& facts : kFacts) {
        SCOPED_TRACE(std::string(ESeriesName(facts.series)));
        const auto digits = ESeriesDigits(facts.series);
        ASSERT_EQ(digits.size(), facts.count);
        EXPECT_TRUE(std::is_sorted(digits.begin(), digits.end()) &&
                    std::adjacent_find(digits.begin(), digits.end()) == digits.end());
        const double scale = facts.count <= 24 ? 10.0 : 100.0;
        std::vector<int> differing;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const double step = std::pow(10.0, static_cast<double>(i) / static_cast<double>(facts.count));
            if (digits[i] != static_cast<int>(std::lround(step * scale))) differing.push_back(digits[i]);
        }
        EXPECT_EQ(differing, facts.exceptions);
    }
}

// E3 in E6 in E12 in E24, E48 in E96 in E192: every other value of the finer.
TEST(ESeries, EachIsEveryOtherValueOfTheFinerOne) {
    const ESeries chains[][2] = {{ESeries::E3, ESeries::E6},   {ESeries::E6, ESeries::E12},
                                 {ESeries::E12, ESeries::E24}, {ESeries::E48, ESeries::E96},
                                 {ESeries::E96, ESeries::E192}};
    for (const auto& [coarse, fine] : chains) {
        const auto c = ESeriesDigits(coarse);
        const auto f = ESeriesDigits(fine);
        ASSERT_EQ(f.size(), 2 * c.size());
        for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], f[2 * i]) << ESeriesName(coarse) << " " << i;
    }
}

TEST(ESeries, Names) {
    for (const ESeries series : kESeries) EXPECT_EQ(ESeriesNamed(ESeriesName(series)), series);
    EXPECT_EQ(ESeriesName(ESeries::E96), "E96");
    EXPECT_EQ(ESeriesNamed("e24"), std::nullopt);
    EXPECT_EQ(ESeriesNamed("E25"), std::nullopt);
}

double Decimal(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct NearestCase {
    double value;
    ESeries series;
    std::string expected;  // the decimal text of the value expected
};

TEST(ESeries, NearestByRatio) {
    const NearestCase cases[] = {
        {1.96726e-6, ESeries::E24, "2e-6"},
        {2.7, ESeries::E24, "2.7"},          // a value of the series stays
        {2.65, ESeries::E24, "2.7"},         // the standard's 2.7, not the geometric 2.6
        {8.0, ESeries::E24, "8.2"},
        {9.5, ESeries::E24, "9.1"},          // sqrt(9.1 * 10) = 9.539: below it, 9.1
        {9.6, ESeries::E24, "10"},           // above it, the next decade's 1.0
        {0.99, ESeries::E24, "1"},           // just under a decade
        {std::nextafter(1.0, 0.0), ESeries::E24, "1"},
        {std::nextafter(1.0, 2.0), ESeries::E192, "1"},
        {0.953, ESeries::E24, "0.91"},       // sqrt(0.91) = 0.9539
        {0.955, ESeries::E24, "1"},
        {8.2, ESeries::E6, "6.8"},           // sqrt(6.8 * 10) = 8.246
        {8.3, ESeries::E6, "10"},
        {9.19, ESeries::E192, "9.2"},        // the standard's 9.20
        {9.87e12, ESeries::E96, "9.76e12"},
        {9.9e12, ESeries::E96, "1e13"},
        {4.99e-12, ESeries::E96, "4.99e-12"},
        {330e3, ESeries::E3, "470e3"},       // sqrt(2.2 * 4.7) = 3.216
        {1.7e308, ESeries::E24, "1.6e308"},  // 1.8e308 is beyond a double
        {1e-300, ESeries::E12, "1e-300"},
    };
    for (const NearestCase& c : cases) {
        EXPECT_EQ(NearestInSeries(c.value, c.series), Decimal(c.expected))
            << c.value << " in " << ESeriesName(c.series);
    }
}

__extension__ using Wide = unsigned __int128;

// Exactly whether x*x <= lo*hi, in integers: each double is m * 2^e with a
// 53-bit m, so the products fit 128 bits once brought to one exponent.
bool ExactlyNearerToLower(double x, double lo, double hi) {
    int ex = 0, el = 0, eh = 0;
    const auto mantissa = [](double v, int& e) {
        const double m = std::frexp(v, &e);
        e -= 53;
        return static_cast<Wide>(std::ldexp(m, 53));
    };
    const Wide mx = mantissa(x, ex), ml = mantissa(lo, el), mh = mantissa(hi, eh);
    Wide square = mx * mx, product = ml * mh;
    const int square_exponent = 2 * ex, product_exponent = el + eh;
    if (square_exponent > product_exponent) square <<= square_exponent - product_exponent;
    if (product_exponent > square_exponent) product <<= product_exponent - square_exponent;
    return square <= product;
}

// Around every series' halfway points by ratio, at a decade edge and inside
// a decade, in three decades: the geometric mean of two neighbours and the
// doubles on either side of it go to the neighbour the exact comparison picks.
TEST(ESeries, HalfwayPointsAreDecidedExactly) {
    for (const ESeries series : kESeries) {
        const auto digits = ESeriesDigits(series);
        const int shift = digits.front() == 10 ? 1 : 2;
        for (const int decade : {-9, 0, 4}) {
            std::vector<double> values;
            for (const int d : digits) values.push_back(Decimal(std::to_string(d) + "e" + std::to_string(decade - shift)));
            values.push_back(Decimal("1e" + std::to_string(decade + 1)));
            for (std::size_t i = 0; i + 1 < values.size(); ++i) {
                const double lo = values[i], hi = values[i + 1];
                const double mean = std::sqrt(lo * hi);
                for (const double x : {std::nextafter(mean, 0.0), mean, std::nextafter(mean, hi)}) {
                    const double expected = ExactlyNearerToLower(x, lo, hi) ? lo : hi;
                    ASSERT_EQ(NearestInSeries(x, series), expected) << ESeriesName(series) << " between " << lo
                                                                   << " and " << hi << " at " << x;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vesk
