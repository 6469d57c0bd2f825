// The exact slope of a limit line's point value with respect to each
// component value, against a central difference of the point value itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/point_value_slope.h"
#include "analysis/limit_check.h"
#include "limit_ladders.h"

namespace vesk {
namespace {

using testing::MakeSection;

// Every kind of section, with a lossy inductor (Q at every frequency) and a
// lossy capacitor (Q fixed at one frequency), between 50 ohm ends.
Ladder EveryKind() {
    Ladder ladder{{MakeSection(SeriesResistor, 50.0, 0.0, 0.0), MakeSection(ShuntCapacitor, 0.0, 0.0, 1e-6),
                   MakeSection(SeriesInductor, 0.0, 8e-3, 0.0), MakeSection(SeriesParallelLC, 0.0, 2e-3, 3e-6),
                   MakeSection(ShuntSeriesLC, 0.0, 4e-3, 0.5e-6), MakeSection(ShuntInductor, 0.0, 30e-3, 0.0),
                   MakeSection(SeriesCapacitor, 0.0, 0.0, 20e-6), MakeSection(ShuntResistor, 75.0, 0.0, 0.0)}};
    ladder.sections[2].L1_loss = {30.0, 0.0};
    ladder.sections[4].C1_loss = {80.0, 1000.0};
    return ladder;
}

// (up - down) / (2 h x) with up and down the point values at x (1 +- h).
double CentralDifference(const Ladder& ladder, const LimitLine& line, double f, const ResponseSetting& setting,
                         const ToleratedValue& value) {
    constexpr double kStep = 1e-6;
    Ladder moved = ladder;
    double& x = FieldValue(moved.sections[value.section], value.field);
    x = value.nominal * (1.0 + kStep);
    const double up = ValueAt(moved, line, f, setting);
    x = value.nominal * (1.0 - kStep);
    const double down = ValueAt(moved, line, f, setting);
    return (up - down) / (2.0 * kStep * value.nominal);
}

TEST(PointValueSlope, MatchesTheCentralDifferenceForEveryQuantityKindAndField) {
    const Ladder ladder = EveryKind();
    const std::vector<ToleratedValue> values = ToleratedValues(ladder, {.R = 0.01, .L = 0.05, .C = 0.05});
    ASSERT_EQ(values.size(), 10u) << "R twice, L1 four times, C1 four times";
    // At the ends, the ports move with the end resistors s1_R and s8_R.
    const struct {
        LimitQuantity quantity;
        Ports ports;
        bool at_ends;
    } cases[] = {{LimitQuantity::kLevel, {}, false},
                 {LimitQuantity::kRipple, {}, false},
                 {LimitQuantity::kDelay, {}, false},
                 {LimitQuantity::kDelayVariation, {}, false},
                 {LimitQuantity::kReturnLoss, {}, false},
                 {LimitQuantity::kReturnLoss, {50.0, 75.0}, false},
                 {LimitQuantity::kReturnLoss, {}, true},
                 {LimitQuantity::kVswr, {}, false},
                 {LimitQuantity::kVswr, {50.0, 75.0}, false},
                 {LimitQuantity::kVswr, {}, true},
                 {LimitQuantity::kLevel, {}, true}};
    for (const auto& c : cases) {
        const ResponseSetting setting{.gain_hosei = 6.0, .ports = c.ports, .ports_at_ends = c.at_ends};
        const LimitLine line{1, c.quantity, LimitBound::kMax, 0.0, 10.0, 1e5};
        for (const double f : {130.0, 770.0, 5300.0}) {
            for (const ToleratedValue& value : values) {
                const double exact = PointValueSlope(ladder, c.quantity, f, setting, value);
                const double difference = CentralDifference(ladder, line, f, setting, value);
                // The difference's own error: its truncation, and the rounding of
                // the point values over the step, large where x moves them little.
                const double rounding = 1e-7 * std::abs(ValueAt(ladder, line, f, setting)) / value.nominal;
                EXPECT_NEAR(exact, difference, 1e-5 * std::abs(difference) + rounding)
                    << "quantity " << static_cast<int>(c.quantity) << " ports " << c.ports.load << " at ends " << c.at_ends
                    << " at " << f
                    << " Hz, s" << value.section + 1 << " field " << static_cast<int>(value.field);
            }
        }
    }
}

// At 0 Hz a series capacitor opens the ladder: the level has no slope there,
// and WorstCase takes +1 for it.
TEST(PointValueSlope, HasNoFiniteValueWhereASectionIsOpen) {
    const Ladder high_pass{{MakeSection(SeriesResistor, 50.0, 0.0, 0.0), MakeSection(SeriesCapacitor, 0.0, 0.0, 1e-6),
                            MakeSection(ShuntResistor, 50.0, 0.0, 0.0)}};
    const std::vector<ToleratedValue> values = ToleratedValues(high_pass, {.R = {}, .L = {}, .C = 0.05});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FALSE(std::isfinite(PointValueSlope(high_pass, LimitQuantity::kLevel, 0.0, {}, values[0])));
    EXPECT_TRUE(std::isfinite(PointValueSlope(high_pass, LimitQuantity::kLevel, 100.0, {}, values[0])));
}

}  // namespace
}  // namespace vesk
