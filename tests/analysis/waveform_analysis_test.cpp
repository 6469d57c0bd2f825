// The waveform analysis: the odd-count warning and the refusals in the order
// the user sees them, and a spectral line at an exact resonance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/waveform_analysis.h"
#include "circuit/refusal.h"
#include "network/two_pi.h"
#include "records.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cases fix the order of the checks. The odd-count warning comes first and is kept even when a
// refusal follows (3 samples, period 0). A count of 0 is refused as no data before the period or
// type is looked at. A period of 0 or -0.0 comes before the type error. A negative or NaN period
// is analysed.
TEST(AnalyseWaveform, WarnsAboutAnOddCountThenRefusesInOrder) {
    const Refusal no_data = refused::NoWaveformData{};
    const Refusal no_period = refused::NoSamplingPeriod{};
    const Refusal type_error = refused::BadElementType{1, 0};
    const struct {
        int count;
        double period;
        bool bad_type;
        bool warned;
        std::optional<Refusal> refusal;  // none: analysed
    } cases[] = {
        {4, 10.0, false, false, {}},
        {3, 10.0, false, true, {}},
        {1, 1.0, false, true, {}},
        {0, 0.0, true, false, no_data},
        {0, 10.0, false, false, no_data},
        {3, 0.0, true, true, no_period},
        {4, -0.0, false, false, no_period},
        {3, 10.0, true, true, type_error},
        {4, -2.5, false, false, {}},
        {4, kNaN, false, false, {}},
    };
    // One workspace serves every case in turn, so a case also shows that what an earlier case left
    // in it does not change its result.
    auto workspace = std::make_unique<TransformWorkspace>();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " samples, period " << c.period << ", bad type "
                                          << c.bad_type);
        auto record = std::make_unique<CircuitDescription>();
        record->sample_count = c.count;
        record->sampling_period = c.period;
        record->elements[0] = {2, 1.0, 0.0, 0.0};
        // With a count of 2, the second element stays as the fresh record holds it, and that is
        // the element the expected type error names.
        record->element_count = c.bad_type ? 2 : 1;
        const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), *workspace);
        const std::vector<Warning> odd{warned::OddSampleCount{c.count}};
        EXPECT_EQ(analysis.warnings, c.warned ? odd : std::vector<Warning>{});
        ASSERT_EQ(analysis.response.refused(), c.refusal.has_value());
        if (analysis.response.refused()) {
            EXPECT_EQ(analysis.response.refusal(), *c.refusal);
        } else {
            // An analysed response has one point per sample, even for an odd count or a single
            // sample.
            EXPECT_EQ(analysis.response.value().count(), c.count);
        }
    }
}

// Stopped before the response is computed: the warning, then an empty
// response, and nothing computed.
TEST(AnalyseWaveform, AStopBeforeTheTransformsComputesNothing) {
    auto record = std::make_unique<CircuitDescription>();
    record->sample_count = 3;
    record->sampling_period = 10.0;
    record->samples[0] = 1.0;
    record->elements[0] = {2, 1.0, 0.0, 0.0};
    record->element_count = 1;
    auto workspace = std::make_unique<TransformWorkspace>();
    constexpr double kUntouched = 12345.0;
    // A marker in the workspace's response shows whether the stopped analysis wrote anything
    // there.
    workspace->response()[0].re = kUntouched;
    std::stop_source stopped;
    stopped.request_stop();
    // The token is stopped before the call, so the analysis must end after its warning and before
    // any transform.
    const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), *workspace, stopped.get_token());
    EXPECT_EQ(analysis.warnings, std::vector<Warning>{warned::OddSampleCount{3}});
    ASSERT_FALSE(analysis.response.refused());
    EXPECT_EQ(analysis.response.value().count(), 0);
    EXPECT_EQ(workspace->response()[0].re, kUntouched);
    // Run again with the same record and workspace but no token, the marker is overwritten, so the
    // check of the marker above would catch a write.
    EXPECT_FALSE(AnalyseWaveform(CircuitValuesOf(*record), *workspace).response.refused()) << "not stopped: computed";
    EXPECT_NE(workspace->response()[0].re, kUntouched);
}

// A series tank between two resistors that resonates exactly at one spectral
// line: that line holds nothing in the output, and every sample is a number.
TEST(AnalyseWaveform, ALineAtAnExactResonanceIsRemovedNotNan) {
    constexpr int kCount = 64;
    constexpr int kLine = 5;
    auto record = std::make_unique<CircuitDescription>();
    record->sample_count = kCount;
    record->sampling_period = 10.0;
    for (int n = 0; n < kCount; ++n) record->samples[static_cast<std::size_t>(n)] = std::cos(TwoPi * kLine * n / kCount) + 0.25;
    // The tank's capacitance that makes L1*w*C1 - 1/w exactly zero at the line.
    const double line_step = 1.0 / ((record->sampling_period * 1e-6) * static_cast<double>(kCount));
    const double w = static_cast<double>(kLine) * line_step * TwoPi;
    const double L1 = 0.01;
    // The closed form gives about 4.15e-8, but rounding may leave the residual below slightly off
    // zero.
    double C1 = 1.0 / (L1 * w * w);
    // The loop moves C1 one representable step at a time: down while the residual is positive, up
    // while it is negative. It tests the very expression the analysis's residual is written as,
    // and stops after 64 tries.
    for (int tries = 0; ((L1 * w) * C1) - (1.0 / w) != 0.0 && tries < 64; ++tries) {
        C1 = std::nextafter(C1, ((L1 * w) * C1) - (1.0 / w) > 0.0 ? 0.0 : 1.0);
    }
    // If no representable C1 zeroes the residual, the exact-resonance case cannot be built, so the
    // test is skipped.
    if (((L1 * w) * C1) - (1.0 / w) != 0.0) GTEST_SKIP() << "no capacitance resonates exactly at the line";
    testing::AddElement(*record, 2, 600.0);
    testing::AddElement(*record, 5, 0.0, L1, C1);
    testing::AddElement(*record, 1, 600.0);

    auto workspace = std::make_unique<TransformWorkspace>();
    const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), *workspace);
    ASSERT_FALSE(analysis.response.refused());
    // Both the line and its mirror at kCount - kLine must be exactly zero, not NaN from a division
    // by the zero residual.
    EXPECT_EQ(workspace->spectrum()[kLine].re, 0.0);
    EXPECT_EQ(workspace->spectrum()[kLine].im, 0.0);
    EXPECT_EQ(workspace->spectrum()[kCount - kLine].re, 0.0);
    // Only the constant 0.25 passes, halved by the divider.
    for (int n = 0; n < kCount; ++n) EXPECT_NEAR(analysis.response.value().Output(n), 0.125, 1e-9) << "sample " << n;
}

// Two analyses at once, each with its own workspace, the plans of both
// lengths built while the other thread builds or runs its own: each gets
// exactly what it gets alone.
TEST(AnalyseWaveform, TwoThreadsAtOnceGetTheSingleThreadResultsBitForBit) {
    const auto circuit_of = [](int count) {
        auto record = std::make_unique<CircuitDescription>();
        record->sample_count = count;
        record->sampling_period = 10.0;
        // The samples are a chirp plus a constant, so every spectral line carries something and a
        // wrong transform shows.
        for (int n = 0; n < count; ++n) record->samples[static_cast<std::size_t>(n)] = std::sin(0.001 * n * n) + 0.5;
        testing::AddElement(*record, 4, 0.0, 1e-3);
        testing::AddElement(*record, 3, 0.0, 0.0, 1e-6);
        testing::AddElement(*record, 1, 50.0);
        return CircuitValuesOf(*record);
    };
    // The two circuits differ only in length (99991 and 65536 samples), so each thread needs
    // transforms of a different length.
    const CircuitValues circuits[] = {circuit_of(99991), circuit_of(65536)};
    const auto outputs = [](const CircuitValues& circuit) {
        auto workspace = std::make_unique<TransformWorkspace>();
        std::vector<double> output;
        // Each of the three runs on one workspace appends its outputs, so a later run that differs
        // from the first shows in the comparison.
        for (int run = 0; run < 3; ++run) {
            const WaveformAnalysis analysis = AnalyseWaveform(circuit, *workspace);
            const WaveformResponse& response = analysis.response.value();
            for (int n = 0; n < response.count(); ++n) output.push_back(response.Output(n));
        }
        return output;
    };
    // The single-thread results are taken first, sequentially, as the reference.
    const std::vector<double> alone[] = {outputs(circuits[0]), outputs(circuits[1])};
    std::vector<double> together[2];
    {
        // The jthreads join as the block ends, so both results are complete before they are
        // compared.
        std::jthread first([&] { together[0] = outputs(circuits[0]); });
        std::jthread second([&] { together[1] = outputs(circuits[1]); });
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(together[i].size(), alone[i].size());
        // memcmp compares bits, so a NaN or a change of sign in a zero counts as a difference
        // where == would not.
        EXPECT_EQ(std::memcmp(together[i].data(), alone[i].data(), alone[i].size() * sizeof(double)), 0) << i;
    }
}

}  // namespace
}  // namespace vesk
