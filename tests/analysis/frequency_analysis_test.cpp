// The frequency analysis: its refusals in the order the user sees them, and
// the levels it computes, an exact resonance included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "analysis/frequency_analysis.h"
#include "circuit/circuit_reader.h"
#include "circuit/messages.h"
#include "records.h"

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::unique_ptr<CircuitDescription> AxisRecord(double y_max, double y_memori) {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = 10.0;
    record->f_max = 1000.0;
    record->Y_max = y_max;
    record->Y_memori = y_memori;
    return record;
}

TEST(AnalyseFrequency, RefusesInOrderSweepThenTypeThenAxis) {
    const FrequencySweep bad_log{.from = 0.0, .scale = SweepScale::kLogarithmic};
    const std::string type_error = "type error i=0 type=9";
    const std::string bad_axis(messages::kBadVerticalAxis);
    const struct {
        const char* name;
        bool bad_type;
        double y_max;
        FrequencySweep sweep;
        bool level_graph;
        std::string refusal;  // empty: analysed
        bool of_an_option;
    } cases[] = {
        {"everything wrong", true, 0.0, bad_log, true, "--sweep log", true},
        {"type and axis", true, 0.0, {}, true, type_error, false},
        {"axis for the graph", false, 0.0, {}, true, bad_axis, false},
        {"axis without the graph", false, 0.0, {}, false, "", false},
        {"scale would be infinite", false, 1e-310, {}, true, bad_axis, false},
        {"smallest usable scale", false, 1e-300, {}, true, "", false},
        {"all good", false, 60.0, {}, true, "", false},
    };
    for (const auto& c : cases) {
        auto record = AxisRecord(c.y_max, c.y_max);
        if (c.bad_type) record->elements[0].type = 9, record->element_count = 1;
        const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = c.sweep, .level_graph = c.level_graph});
        ASSERT_EQ(analysis.refused(), !c.refusal.empty()) << c.name;
        if (!analysis.refused()) continue;
        EXPECT_EQ(analysis.refusal().message.substr(0, c.refusal.size()), c.refusal) << c.name;
        EXPECT_EQ(analysis.refusal().of_an_option, c.of_an_option) << c.name;
    }
}

TEST(AnalyseFrequency, LevelsOfAResistiveDividerAtEverySweepPoint) {
    auto record = AxisRecord(60.0, 10.0);
    record->gain_hosei = 1.5;
    testing::AddElement(*record, 2, 50.0);
    testing::AddElement(*record, 1, 50.0);
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = {.points = 7, .scale = SweepScale::kLogarithmic}});
    ASSERT_FALSE(analysis.refused());
    ASSERT_EQ(analysis.value().levels.size(), 7u);
    for (const double level : analysis.value().levels) EXPECT_EQ(level, 20.0 * std::log10(2.0) - 1.5);
    EXPECT_EQ(analysis.value().level_at_from, 20.0 * std::log10(2.0) - 1.5);
}

// The tank resonates exactly at 1000 Hz, the sweep's middle point: its
// impedance is infinite there, and so is A, where the chain product alone
// would give NaN.
TEST(AnalyseFrequency, ExactResonanceIsAnInfiniteLevelNotNan) {
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(VESK_TEST_DATA_DIR "/resonance/tank_at_sweep_point.txt", *record).ok());
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {});
    ASSERT_FALSE(analysis.refused());
    const auto& a = analysis.value();
    ASSERT_EQ(a.frequencies[500], 1000.0);
    EXPECT_EQ(a.levels[500], kInf);
    for (const std::size_t b : {0u, 499u, 501u, 1000u}) EXPECT_TRUE(std::isfinite(a.levels[b])) << b;
    EXPECT_GT(a.levels[499], 40.0);  // deep in the notch on either side
    EXPECT_GT(a.levels[501], 40.0);
}

}  // namespace
}  // namespace vesk
