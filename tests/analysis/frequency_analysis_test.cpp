// The frequency analysis: its refusals in the order the user sees them, and
// the levels it computes, an exact resonance included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "analysis/frequency_analysis.h"
#include "circuit/circuit_reader.h"
#include "circuit/refusal.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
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
    const Refusal bad_ends = refused::LogSweepEnds{
        .start_bad = true, .stop_bad = false, .start = {0.0, false}, .stop = {1000.0, true}};
    const Refusal type_error = refused::BadElementType{0, 9};
    const auto bad_axis = [](double y) { return Refusal{refused::BadVerticalAxis{y, y}}; };
    const struct {
        const char* name;
        bool bad_type;
        double y_max;
        FrequencySweep sweep;
        bool level_graph;
        std::optional<Refusal> refusal;  // none: analysed
    } cases[] = {
        {"everything wrong", true, 0.0, bad_log, true, bad_ends},
        {"type and axis", true, 0.0, {}, true, type_error},
        {"axis for the graph", false, 0.0, {}, true, bad_axis(0.0)},
        {"axis without the graph", false, 0.0, {}, false, {}},
        {"scale would be infinite", false, 1e-310, {}, true, bad_axis(1e-310)},
        {"smallest usable scale", false, 1e-300, {}, true, {}},
        {"all good", false, 60.0, {}, true, {}},
    };
    for (const auto& c : cases) {
        auto record = AxisRecord(c.y_max, c.y_max);
        if (c.bad_type) record->elements[0].type = 9, record->element_count = 1;
        const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = c.sweep, .level_graph = c.level_graph});
        ASSERT_EQ(analysis.refused(), c.refusal.has_value()) << c.name;
        if (analysis.refused()) {
            EXPECT_EQ(analysis.refusal(), *c.refusal) << c.name;
        }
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

CircuitValues ValuesOfFile(const char* path) {
    auto record = std::make_unique<CircuitDescription>();
    EXPECT_TRUE(ReadCircuitFile(path, *record).ok()) << path;
    return CircuitValuesOf(*record);
}

// The analysis with the chain over the file's own sweep.
FrequencyAnalysis ChainAnalysis(const CircuitValues& circuit) {
    auto analysis = AnalyseFrequency(circuit, {.sweep = {}, .level_graph = false, .chain = true});
    EXPECT_FALSE(analysis.refused());
    return analysis.value();
}

// Where the product has no value (the tank at resonance) and at 0 Hz, the
// level keeps the described A, and the delay and Zin take their limits:
// with Z = -j/(2 C1) (1/t + ...) above w0, A = 2 + Z/R gives the delay 4 R C1
// and Zin = 2R - j inf; at 0 Hz the tank is its L1, delay L1 / (2R).
TEST(AnalyseFrequency, LimitsAtResonanceAndZeroHzLeaveTheLevel) {
    const CircuitValues circuit = ValuesOfFile(VESK_TEST_DATA_DIR "/resonance/tank_at_sweep_point.txt");
    const FrequencyAnalysis a = ChainAnalysis(circuit);
    const double R = 600.0;
    const double L1 = 0.1;
    const double C1 = 2.533029591059723e-07;
    ASSERT_EQ(a.frequencies[500], 1000.0);
    EXPECT_EQ(a.levels[500], kInf);
    EXPECT_NEAR(a.group_delay_s[500], 4.0 * R * C1, 4.0 * R * C1 * 1e-9);
    EXPECT_EQ(a.input_impedance[500].re, 2.0 * R);
    EXPECT_EQ(a.input_impedance[500].im, -kInf);
    ASSERT_EQ(a.frequencies[0], 0.0);
    EXPECT_EQ(a.levels[0], 20.0 * std::log10(2.0));
    EXPECT_NEAR(a.group_delay_s[0], L1 / (2.0 * R), L1 / (2.0 * R) * 1e-12);
    // Beside them the values are the product's own, bit for bit.
    for (const std::size_t b : {1u, 499u, 501u}) {
        const ChainWithDerivative chain = ComputeLadderChain(circuit.ladder, a.frequencies[b]);
        EXPECT_EQ(a.input_impedance[b].im, InputImpedance(chain.value).im) << b;
        EXPECT_EQ(a.group_delay_s[b], GroupDelay(chain.value.A, chain.derivative.A)) << b;
    }
}

// The first-order high-pass at 0 Hz: the level of the described -1e50
// entry (A = 1 - 1e48 j), the delay R C1 and Zin = R - j inf of the limit.
TEST(AnalyseFrequency, HighPassAtZeroHzKeepsItsDescribedLevel) {
    const CircuitValues circuit = ValuesOfFile(VESK_TEST_DATA_DIR "/cli/first_order_highpass.txt");
    const FrequencyAnalysis a = ChainAnalysis(circuit);
    const Complex described = ComputeLadderA(circuit.ladder, 0.0);
    EXPECT_EQ(described.im, -1e48);
    EXPECT_EQ(a.levels[0], 20.0 * std::log10(std::sqrt(described.im * described.im + described.re * described.re)));
    EXPECT_NEAR(a.group_delay_s[0], 1e-4, 1e-16);
    EXPECT_EQ(a.input_impedance[0].re, 100.0);
    EXPECT_EQ(a.input_impedance[0].im, -kInf);
    EXPECT_EQ(a.chains[0].A.re, 1.0);
    EXPECT_EQ(a.chains[0].A.im, -kInf);
}

// A ladder of every type of section over a sweep of many chunks and a part
// of one: every point is the point-by-point ladder, bit for bit.
TEST(AnalyseFrequency, ALongSweepIsThePointByPointLadderBitForBit) {
    auto record = AxisRecord(60.0, 10.0);
    record->gain_hosei = 0.5;
    for (int i = 0; i < 16; ++i) record->elements[static_cast<std::size_t>(i)] = {i % 8 + 1, 50.0, 1e-3, 1e-6};
    record->element_count = 16;
    const CircuitValues circuit = CircuitValuesOf(*record);
    const FrequencySweep sweep{.from = 1.0, .to = 1e6, .points = 20001, .scale = SweepScale::kLogarithmic};
    for (const bool chain : {false, true}) {
        SCOPED_TRACE(chain ? "chain" : "A only");
        const auto analysis = AnalyseFrequency(circuit, {.sweep = sweep, .level_graph = false, .chain = chain});
        ASSERT_FALSE(analysis.refused());
        const FrequencyAnalysis& a = analysis.value();
        ASSERT_EQ(a.levels.size(), 20001u);
        for (std::size_t b = 0; b < a.frequencies.size(); ++b) {
            const Complex expected = ComputeLadderA(circuit.ladder, a.frequencies[b]);
            const double level = 20.0 * std::log10(std::sqrt(expected.im * expected.im + expected.re * expected.re));
            ASSERT_EQ(a.levels[b], level - 0.5) << b;
            if (!chain) continue;
            const ChainMatrix m = ComputeLadderChain(circuit.ladder, a.frequencies[b]).value;
            ASSERT_EQ(a.chains[b].A.re, m.A.re) << b;
            ASSERT_EQ(a.chains[b].D.im, m.D.im) << b;
        }
    }
}

// At a sweep's own frequencies the analysis gives the sweep's values bit for
// bit; in the reverse order each frequency keeps its values, the phase
// unwrapped along the new order. Only a bad type is refused.
TEST(AnalyseFrequencyAt, TheGivenFrequenciesInTheirOrder) {
    auto record = AxisRecord(0.0, 0.0);
    record->gain_hosei = 0.5;
    for (int i = 0; i < 16; ++i) record->elements[static_cast<std::size_t>(i)] = {i % 8 + 1, 50.0, 1e-3, 1e-6};
    record->element_count = 16;
    const CircuitValues circuit = CircuitValuesOf(*record);
    const FrequencySweep sweep{.from = 1.0, .to = 1e6, .points = 20001, .scale = SweepScale::kLogarithmic};
    const auto swept = AnalyseFrequency(circuit, {.sweep = sweep, .level_graph = false, .chain = true});
    ASSERT_FALSE(swept.refused());
    const FrequencyAnalysis& s = swept.value();
    const auto at = AnalyseFrequencyAt(circuit, s.frequencies, true);
    ASSERT_FALSE(at.refused());
    const FrequencyAnalysis& a = at.value();
    EXPECT_EQ(a.ends, s.ends);
    EXPECT_EQ(a.level_at_from, s.level_at_from);
    EXPECT_EQ(a.levels, s.levels);
    EXPECT_EQ(a.phase_deg, s.phase_deg);
    EXPECT_EQ(a.group_delay_s, s.group_delay_s);

    const std::vector<double> reversed(s.frequencies.rbegin(), s.frequencies.rend());
    const auto backwards = AnalyseFrequencyAt(circuit, reversed, false);
    ASSERT_FALSE(backwards.refused());
    EXPECT_EQ(backwards.value().levels, std::vector<double>(s.levels.rbegin(), s.levels.rend()));
    EXPECT_TRUE(backwards.value().chains.empty());

    record->elements[3].type = 0;
    const auto refused = AnalyseFrequencyAt(CircuitValuesOf(*record), {1.0}, true);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal(), Refusal{(refused::BadElementType{3, 0})});
    const auto none = AnalyseFrequencyAt(circuit, {}, true);
    ASSERT_FALSE(none.refused());
    EXPECT_TRUE(none.value().levels.empty());
}

// Stopped before the sweep, the analysis computes none of its levels.
TEST(AnalyseFrequency, AStopEndsTheSweep) {
    auto record = AxisRecord(60.0, 10.0);
    testing::AddElement(*record, 2, 50.0);
    testing::AddElement(*record, 1, 50.0);
    std::stop_source stopped;
    stopped.request_stop();
    for (const bool chain : {false, true}) {
        SCOPED_TRACE(chain ? "chain" : "A only");
        const FrequencyRequest request{.sweep = {.points = 20001}, .level_graph = false, .chain = chain};
        const auto whole = AnalyseFrequency(CircuitValuesOf(*record), request);
        const auto stopped_early = AnalyseFrequency(CircuitValuesOf(*record), request, stopped.get_token());
        ASSERT_FALSE(whole.refused());
        ASSERT_FALSE(stopped_early.refused());
        for (std::size_t b = 0; b < whole.value().levels.size(); b += 997) {
            EXPECT_NE(stopped_early.value().levels[b], whole.value().levels[b]) << b;
        }
    }
}

}  // namespace
}  // namespace vesk
