// The first largest and smallest sample, found side by side in vector
// lanes, is the one a plain scan from the start finds: NaN skipped, ties
// to the earliest, -0 and +0 alike, infinities, every length around the
// lanes' and blocks' widths.
#include "analysis/band_extremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A scan from the start: a sample replaces the best one only when it lies
// strictly beyond it, NaN never.
std::optional<std::size_t> ScannedIndex(const std::vector<double>& values, Extremum which) {
    std::optional<std::size_t> best;
    const auto beyond = [&](double x, double y) { return which == Extremum::kLargest ? x > y : x < y; };
    for (std::size_t b = 0; b < values.size(); ++b) {
        if (std::isnan(values[b])) continue;
        const double none = which == Extremum::kLargest ? -kInf : kInf;
        if (beyond(values[b], best ? values[*best] : none)) best = b;
    }
    return best;
}

TEST(FirstExtremeIndex, IsTheFirstOfAScanFromTheStart) {
    struct Case {
        std::vector<double> values;
        std::optional<std::size_t> largest;
        std::optional<std::size_t> smallest;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{nan, nan}, std::nullopt, std::nullopt},
        {{-kInf, -kInf}, std::nullopt, 0},
        {{kInf, 1.0, kInf}, 0, 1},
        {{-0.0, 0.0}, 0, 0},
        {{0.0, -0.0}, 0, 0},
        {{nan, 2.0, 3.0, 3.0, 1.0, 1.0}, 2, 4},
        {{-1.0, nan, -kInf, 5.0}, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstExtremeIndex(c.values, Extremum::kLargest), c.largest) << ::testing::PrintToString(c.values);
        EXPECT_EQ(FirstExtremeIndex(c.values, Extremum::kSmallest), c.smallest) << ::testing::PrintToString(c.values);
    }
}

TEST(FirstExtremeIndex, AgreesWithTheScanOnRandomSamples) {
    const double pool[] = {std::nan(""), -kInf, kInf, -0.0, 0.0, 1.0, -1.0, 2.5, -2.5, 1e300, -1e-300};
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<double> values(random() % 200);
        const std::size_t kinds = random() % std::size(pool) + 1;  // few kinds: many ties
        for (double& v : values) v = pool[random() % kinds];
        for (const Extremum which : {Extremum::kLargest, Extremum::kSmallest}) {
            ASSERT_EQ(FirstExtremeIndex(values, which), ScannedIndex(values, which))
                << "trial " << trial << ::testing::PrintToString(values);
        }
    }
}

}  // namespace
}  // namespace vesk
