// Limit lines checked over their bands: the worst value is the true extreme
// over the closed band, found between samples too, with its frequency,
// margin and verdict.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/limit_quantities.h"
#include "analysis/sampled_check.h"
#include "analysis/limit_check.h"
#include "analysis/terminations.h"
#include "limit_ladders.h"
#include "network/ladder_chain.h"

namespace vesk {
namespace {

using testing::ChebyshevLowPass;

LimitLine Line(LimitQuantity quantity, LimitBound bound, double limit, double from, double to) {
    return {1, quantity, bound, limit, from, to};
}

// The line's point value on a brute-force grid many times finer than the
// band grid: its largest and its smallest.
struct BruteForce {
    double largest = -INFINITY;
    double smallest = INFINITY;
};
BruteForce DenseExtremes(const Ladder& ladder, const LimitLine& line, const ResponseSetting& setting, int points) {
    BruteForce result;
    for (int i = 0; i < points; ++i) {
        const double f = line.from_hz + (line.to_hz - line.from_hz) * i / (points - 1);
        const double value = PointValue(line.quantity, ComputeLadderChain(ladder, f), setting);
        result.largest = std::max(result.largest, value);
        result.smallest = std::min(result.smallest, value);
    }
    return result;
}

struct QuantityCase {
    const char* name;
    LimitQuantity quantity;
    LimitBound bound;
    double from;
    double to;
};

class EachQuantityAndBound : public ::testing::TestWithParam<QuantityCase> {};

// The refined worst value is at least as bad as the worst of 200001 points
// and no worse than a hair beyond it: the true extreme.
TEST_P(EachQuantityAndBound, WorstValueIsTheExtremeOfADenseSearch) {
    const QuantityCase& c = GetParam();
    const Ladder ladder = ChebyshevLowPass();
    const ResponseSetting setting{.gain_hosei = 6.0206, .ports = {50.0, 50.0}};
    const LimitLine line = Line(c.quantity, c.bound, 0.0, c.from, c.to);
    const LimitOutcome outcome = CheckLimitLine(ladder, line, setting, Refinement::kRefined);
    const BruteForce dense = DenseExtremes(ladder, line, setting, 200001);
    double expected;
    if (IsSpread(c.quantity)) {
        expected = dense.largest - dense.smallest;
    } else {
        expected = c.bound == LimitBound::kMax ? dense.largest : dense.smallest;
    }
    const double tolerance = 1e-9 * std::max(1.0, std::abs(expected));
    if (c.bound == LimitBound::kMax || IsSpread(c.quantity)) {
        EXPECT_GE(outcome.worst, expected - 1e-15 * std::abs(expected));
    } else {
        EXPECT_LE(outcome.worst, expected + 1e-15 * std::abs(expected));
    }
    EXPECT_NEAR(outcome.worst, expected, tolerance);
    EXPECT_GE(outcome.at_hz, c.from);
    EXPECT_LE(outcome.at_hz, c.to);
    // The worst value is the value at the frequency reported.
    if (!IsSpread(c.quantity)) {
        EXPECT_EQ(ValueAt(ladder, line, outcome.at_hz, setting), outcome.worst);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachQuantityAndBound,
    ::testing::Values(QuantityCase{"LevelMaxInPassband", LimitQuantity::kLevel, LimitBound::kMax, 0.0, 1000.0},
                      QuantityCase{"LevelMinInPassband", LimitQuantity::kLevel, LimitBound::kMin, 0.0, 1000.0},
                      QuantityCase{"LevelMinInStopband", LimitQuantity::kLevel, LimitBound::kMin, 2500.0, 20000.0},
                      QuantityCase{"Ripple", LimitQuantity::kRipple, LimitBound::kMax, 0.0, 1000.0},
                      QuantityCase{"DelayMax", LimitQuantity::kDelay, LimitBound::kMax, 10.0, 1200.0},
                      QuantityCase{"DelayMin", LimitQuantity::kDelay, LimitBound::kMin, 10.0, 1200.0},
                      QuantityCase{"DelayVariation", LimitQuantity::kDelayVariation, LimitBound::kMax, 10.0, 900.0},
                      QuantityCase{"ReturnLossMin", LimitQuantity::kReturnLoss, LimitBound::kMin, 0.0, 1000.0},
                      QuantityCase{"ReturnLossMax", LimitQuantity::kReturnLoss, LimitBound::kMax, 0.0, 1000.0},
                      QuantityCase{"VswrMax", LimitQuantity::kVswr, LimitBound::kMax, 0.0, 1000.0}),
    [](const ::testing::TestParamInfo<QuantityCase>& row) { return row.param.name; });

TEST(LimitOutcome, MarginAndVerdictFollowTheBound) {
    const Ladder rc = testing::RcLowPass(1000.0, 1e-6);  // level rises with f: 3.01 dB near 159.15 Hz
    const ResponseSetting setting;
    const struct {
        LimitBound bound;
        double limit;
        double margin_sign;
        bool pass;
    } cases[] = {
        {LimitBound::kMax, 4.0, 1.0, true},
        {LimitBound::kMax, 2.0, -1.0, false},
        {LimitBound::kMin, 0.5, 1.0, true},
        {LimitBound::kMin, 2.0, -1.0, false},
    };
    for (const auto& c : cases) {
        const LimitLine line = Line(LimitQuantity::kLevel, c.bound, c.limit, 100.0, 159.15);
        const LimitOutcome outcome = CheckLimitLine(rc, line, setting, Refinement::kRefined);
        // A monotone level: the worst value sits at a band end, which always counts.
        EXPECT_EQ(outcome.at_hz, c.bound == LimitBound::kMax ? 159.15 : 100.0);
        EXPECT_EQ(outcome.margin, c.bound == LimitBound::kMax ? c.limit - outcome.worst : outcome.worst - c.limit);
        EXPECT_EQ(std::signbit(outcome.margin), c.margin_sign < 0.0);
        EXPECT_EQ(outcome.pass, c.pass);
    }
}

// The zero of the notch lies between two samples of the band's grid: the
// samples see a few tens of dB, the refinement finds the level rise without
// bound at the notch.
TEST(BetweenSamples, ANotchIsFound) {
    const double l = 10e-3;
    const double c = 1e-6;
    const double notch = 1.0 / (TwoPi * std::sqrt(l * c));  // about 1591.5 Hz in the ladder's own 2 pi
    const Ladder ladder = testing::NotchAt(l, c);
    const LimitLine line = Line(LimitQuantity::kLevel, LimitBound::kMax, 100.0, 1000.0, 2000.0);
    const std::vector<double> grid = BandGrid(line);
    const auto next = std::upper_bound(grid.begin(), grid.end(), notch);
    ASSERT_NE(*next, notch);
    ASSERT_NE(*(next - 1), notch);
    const ResponseSetting setting;
    const LimitOutcome sampled = CheckLimitLine(ladder, line, setting, Refinement::kSamplesOnly);
    const LimitOutcome refined = CheckLimitLine(ladder, line, setting, Refinement::kRefined);
    EXPECT_TRUE(sampled.pass) << sampled.worst;
    EXPECT_FALSE(refined.pass);
    EXPECT_GT(refined.worst, 150.0);
    EXPECT_NEAR(refined.at_hz, notch, 1e-9 * notch);
}

// The ripple's peaks fall between samples: the refined ripple exceeds the
// sampled one, and equals the largest of a search a hundred times denser.
TEST(BetweenSamples, ARipplePeakIsFound) {
    const Ladder ladder = ChebyshevLowPass();
    const ResponseSetting setting{.gain_hosei = 6.0206, .ports = {}};
    const LimitLine line = Line(LimitQuantity::kLevel, LimitBound::kMax, 0.5, 0.0, 1000.0);
    const LimitOutcome sampled = CheckLimitLine(ladder, line, setting, Refinement::kSamplesOnly);
    const LimitOutcome refined = CheckLimitLine(ladder, line, setting, Refinement::kRefined);
    EXPECT_GT(refined.worst, sampled.worst);
    EXPECT_GE(refined.worst, DenseExtremes(ladder, line, setting, 409501).largest);
}

TEST(BandGrid, HasBothEndsAndIsLogarithmicOverADecadeFromAbove0) {
    const struct {
        double from;
        double to;
        bool logarithmic;
    } cases[] = {{0.0, 1000.0, false}, {100.0, 999.0, false}, {100.0, 1000.0, true}, {1.0, 1e9, true}};
    for (const auto& c : cases) {
        const std::vector<double> grid = BandGrid(Line(LimitQuantity::kLevel, LimitBound::kMax, 0.0, c.from, c.to));
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(kBandPoints));
        EXPECT_EQ(grid.front(), c.from);
        EXPECT_EQ(grid.back(), c.to);
        const double first_step = grid[1] - grid[0];
        const double last_step = grid[kBandPoints - 1] - grid[kBandPoints - 2];
        EXPECT_EQ(last_step > 2.0 * first_step, c.logarithmic) << c.from << " " << c.to;
    }
    EXPECT_EQ(BandGrid(Line(LimitQuantity::kLevel, LimitBound::kMax, 0.0, 5.0, 5.0)), std::vector<double>{5.0});
}

TEST(CheckLimits, PassesOnlyWhenEveryLineHolds) {
    const Ladder rc = testing::RcLowPass(1000.0, 1e-6);
    LimitFile limit_file{{Line(LimitQuantity::kLevel, LimitBound::kMax, 4.0, 0.0, 100.0),
                        Line(LimitQuantity::kLevel, LimitBound::kMin, 1.0, 200.0, 300.0)}};
    EXPECT_TRUE(CheckLimits(rc, limit_file, {}).pass);
    limit_file.lines[1].limit = 100.0;
    const LimitsOutcome outcome = CheckLimits(rc, limit_file, {});
    EXPECT_FALSE(outcome.pass);
    EXPECT_TRUE(outcome.lines[0].pass);
}

// The Chebyshev low-pass with a 100 ohm load instead of its 50 ohm one.
Ladder UnequalEnds() {
    Ladder ladder = ChebyshevLowPass();
    ladder.sections.back().R = 100.0;
    return ladder;
}

// The yield's check, which sweeps each band once and takes the level only
// at its extremes, gives what each line checked on its own samples gives,
// bit for bit: levels, ripples, delays, return losses and VSWRs at given
// ports and between the end resistors, bands shared and not, and a band
// whose grid holds the notch's zero exactly (an infinite level, where every
// level is taken), a ladder with lossy inductors (the general kernel) and
// a high-pass from 0 Hz (limits there).
TEST(SampledCheck, AgreesWithEachLineCheckedOnItsSamples) {
    const LimitLine lines[] = {Line(LimitQuantity::kLevel, LimitBound::kMax, 0.6, 0.0, 1000.0),
                               Line(LimitQuantity::kLevel, LimitBound::kMin, 0.0, 0.0, 1000.0),
                               Line(LimitQuantity::kRipple, LimitBound::kMax, 0.5, 0.0, 1000.0),
                               Line(LimitQuantity::kDelay, LimitBound::kMax, 1e-3, 0.0, 1000.0),
                               Line(LimitQuantity::kReturnLoss, LimitBound::kMin, 10.0, 0.0, 1000.0),
                               Line(LimitQuantity::kVswr, LimitBound::kMax, 2.0, 0.0, 1000.0),
                               Line(LimitQuantity::kLevel, LimitBound::kMin, 40.0, 2500.0, 1e5),
                               Line(LimitQuantity::kDelayVariation, LimitBound::kMax, 1e-3, 10.0, 900.0),
                               Line(LimitQuantity::kVswr, LimitBound::kMax, 2.0, 500.0, 1200.0),
                               Line(LimitQuantity::kLevel, LimitBound::kMax, 100.0, 1591.0, 1591.0)};
    const LimitFile limit_file{{std::begin(lines), std::end(lines)}};
    // The notch of 1 / (TwoPi sqrt(L C)) with L C = 1 / (TwoPi 1591)^2 sits on 1591 Hz.
    const double c = 1e-6;
    const double l = 1.0 / ((TwoPi * 1591.0) * (TwoPi * 1591.0) * c);
    Ladder lossy = ChebyshevLowPass();
    for (Section& section : lossy.sections) section.L1_loss.Q = 40.0;
    // A high-pass between its ends: at 0 Hz its delay and its ports'
    // quantities are limits.
    const Ladder high_pass{{{SeriesResistor, 50.0, 0.0, 0.0},
                            {SeriesCapacitor, 0.0, 0.0, 1e-6},
                            {ShuntInductor, 0.0, 0.01, 0.0},
                            {SeriesCapacitor, 0.0, 0.0, 1e-6},
                            {ShuntResistor, 75.0, 0.0, 0.0}}};
    for (const bool at_ends : {false, true}) {
        const ResponseSetting setting{.gain_hosei = 6.0206, .ports = {50.0, 75.0}, .ports_at_ends = at_ends};
        for (const Ladder& ladder : {ChebyshevLowPass(), UnequalEnds(), testing::NotchAt(l, c), lossy, high_pass}) {
            SampledCheck check(limit_file, setting);
            std::vector<LimitOutcome> outcomes(limit_file.lines.size());
            check.Check(ladder, outcomes);
            for (std::size_t i = 0; i < limit_file.lines.size(); ++i) {
                const LimitOutcome alone = CheckLimitLine(ladder, limit_file.lines[i], setting, Refinement::kSamplesOnly);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(outcomes[i].worst), std::bit_cast<std::uint64_t>(alone.worst))
                    << i << " at ends " << at_ends;
                EXPECT_EQ(outcomes[i].at_hz, alone.at_hz) << i;
                EXPECT_EQ(outcomes[i].pass, alone.pass) << i;
            }
        }
    }
}

// Between the ends, the return loss and the VSWR are those of the network
// between the end resistors with the ports at their resistances, bit for
// bit; the level and the delay stay those of the whole ladder.
TEST(PortsAtEnds, ReadThePortQuantitiesBetweenTheEndResistorsOnly) {
    const Ladder ladder = UnequalEnds();
    const ResponseSetting at_ends{.gain_hosei = 6.0206, .ports = {}, .ports_at_ends = true};
    const ResponseSetting at_z0{.gain_hosei = 6.0206, .ports = {}};
    const ResponseSetting between{.gain_hosei = 6.0206, .ports = {50.0, 100.0}};
    const Ladder inner = InnerLadder(ladder);
    const struct {
        LimitQuantity quantity;
        bool between_ends;
    } cases[] = {{LimitQuantity::kReturnLoss, true},
                 {LimitQuantity::kVswr, true},
                 {LimitQuantity::kLevel, false},
                 {LimitQuantity::kRipple, false},
                 {LimitQuantity::kDelay, false}};
    for (const auto& c : cases) {
        const LimitLine line = Line(c.quantity, LimitBound::kMax, 0.0, 200.0, 1200.0);
        const LimitOutcome outcome = CheckLimitLine(ladder, line, at_ends, Refinement::kRefined);
        const LimitOutcome expected = c.between_ends ? CheckLimitLine(inner, line, between, Refinement::kRefined)
                                                     : CheckLimitLine(ladder, line, at_z0, Refinement::kRefined);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(outcome.worst), std::bit_cast<std::uint64_t>(expected.worst))
            << static_cast<int>(c.quantity);
        EXPECT_EQ(outcome.at_hz, expected.at_hz) << static_cast<int>(c.quantity);
        EXPECT_EQ(ReadsBetweenEnds(c.quantity, at_ends), c.between_ends);
        EXPECT_FALSE(ReadsBetweenEnds(c.quantity, at_z0));
    }
    // And the ends do matter: the 100 ohm load is no 50 ohm port.
    const LimitLine return_loss = Line(LimitQuantity::kReturnLoss, LimitBound::kMin, 0.0, 200.0, 1200.0);
    EXPECT_NE(CheckLimitLine(ladder, return_loss, at_ends, Refinement::kRefined).worst,
              CheckLimitLine(inner, return_loss, at_z0, Refinement::kRefined).worst);
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// A series C is open at 0 Hz: the whole input is reflected, a return loss
// of 0 dB (not -0) and an infinite VSWR there, the band's worst values.
TEST(LimitPoints, AnOpenInputReflectsEverything) {
    const Ladder high_pass{{{SeriesCapacitor, 0.0, 0.0, 1e-6}, {ShuntResistor, 100.0, 0.0, 0.0}}};
    const ResponseSetting setting{.gain_hosei = 0.0, .ports = {}};
    const LimitOutcome return_loss = CheckLimitLine(
        high_pass, Line(LimitQuantity::kReturnLoss, LimitBound::kMin, 1.0, 0.0, 1000.0), setting, Refinement::kRefined);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(return_loss.worst), std::bit_cast<std::uint64_t>(0.0));
    EXPECT_EQ(return_loss.at_hz, 0.0);
    const LimitOutcome vswr = CheckLimitLine(high_pass, Line(LimitQuantity::kVswr, LimitBound::kMax, 2.0, 0.0, 1000.0),
                                             setting, Refinement::kRefined);
    EXPECT_EQ(vswr.worst, std::numeric_limits<double>::infinity());
    EXPECT_EQ(vswr.at_hz, 0.0);
}

}  // namespace
}  // namespace vesk
