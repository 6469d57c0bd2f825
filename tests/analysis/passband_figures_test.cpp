#include "analysis/passband_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vesk {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FiguresCase {
    std::string name;
    std::vector<double> frequencies;
    std::vector<double> gains;
    std::size_t peak;
    double peak_db;
    std::optional<double> lower;
    std::optional<double> upper;
    double ripple;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class PassbandFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(PassbandFiguresTest, PeakEdgesAndRipple) {
    const FiguresCase& c = GetParam();
    const auto figures = FindPassbandFigures(c.frequencies, c.gains);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->peak, c.peak);
    EXPECT_DOUBLE_EQ(figures->peak_db, c.peak_db);
    ASSERT_EQ(figures->lower_edge_hz.has_value(), c.lower.has_value());
    if (c.lower) EXPECT_DOUBLE_EQ(*figures->lower_edge_hz, *c.lower);
    ASSERT_EQ(figures->upper_edge_hz.has_value(), c.upper.has_value());
    if (c.upper) EXPECT_DOUBLE_EQ(*figures->upper_edge_hz, *c.upper);
    EXPECT_DOUBLE_EQ(figures->ripple_db, c.ripple);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, PassbandFiguresTest,
    ::testing::Values(
        // A low-pass: flat, then falling; the edge a third of the way from
        // 300 Hz (-1 dB) to 400 Hz (-7 dB).
        FiguresCase{"LowPass", {100, 200, 300, 400, 500}, {0, 0, -1, -7, -20}, 0, 0, std::nullopt, 1000.0 / 3, 0},
        // A band-pass with two edges, interpolated on each side.
        FiguresCase{"BandPass", {1, 2, 3, 4, 5}, {-4, 0, 2, 0, -4}, 2, 2, 1.75, 4.25, 0},
        // Ripple: the deepest dip inside the band, not the fall to the edges.
        FiguresCase{"Ripple", {1, 2, 3, 4, 5, 6, 7}, {-2.9, 0, -0.5, -0.2, -1.0, 0, -10}, 1, 0, std::nullopt, 6.3, 1.0},
        // A dip below -3 dB ends the band: it is an edge, not ripple.
        FiguresCase{"DeepNotch", {1, 2, 3, 4}, {0, -4, 0, 0}, 0, 0, std::nullopt, 1.75, 0},
        // A sweep that runs downward: the edges follow the points, not the order of frequencies.
        FiguresCase{"Downward", {400, 300, 200, 100}, {-9, -3, 0, -1}, 2, 0, 300, std::nullopt, 0},
        // Values that are not finite are skipped for the peak; -inf ends
        // the band at the last finite point.
        FiguresCase{"NotFinite", {1, 2, 3, 4}, {kNan, 1, -kInf, 5}, 3, 5, 4.0, std::nullopt, 0}),
    [](const auto& info) { return info.param.name; });

TEST(PassbandFigures, NothingWithoutAFiniteGain) {
    const std::vector<double> f = {1, 2};
    EXPECT_FALSE(FindPassbandFigures(f, std::vector<double>{kNan, -kInf}).has_value());
    EXPECT_FALSE(FindPassbandFigures({}, {}).has_value());
}

TEST(PassbandFigures, AttenuationIsMeasuredFromThePeak) {
    PassbandFigures figures;
    figures.peak_db = -0.5;
    EXPECT_DOUBLE_EQ(AttenuationBelowPeak(figures, -40.5), 40.0);
}

}  // namespace
}  // namespace vesk
