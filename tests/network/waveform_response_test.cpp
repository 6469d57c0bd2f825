// The waveform response: the division of the lower
// half of the spectrum by the ladder's A, the mirror, and agreement of the
// chirp-z pipeline with the direct one.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <vector>

#include "network/direct_dft.h"
#include "network/element_type.h"
#include "network/waveform_response.h"
#include "records.h"
#include "transform_test_inputs.h"

namespace vesk {
namespace {

using testing::AddElement;
using testing::MakeSignal;
using testing::Signal;

std::unique_ptr<CircuitDescription> Record(const std::vector<double>& samples, double sampling_period = 10.0) {
    auto record = testing::RecordWithSamples(samples);
    record->sampling_period = sampling_period;
    return record;
}

// The input spectrum, as the direct forward sum gives it.
// The response to the record's waveform, through the record's ladder.
void Respond(const CircuitDescription& record, TransformWorkspace& workspace,
             TransformMethod method = TransformMethod::ChirpZ) {
    // The gain correction gain_hosei goes in apart from the ladder, and the results land in the
    // workspace's spectrum() and response().
    const CircuitValues circuit = CircuitValuesOf(record);
    ComputeWaveformResponse(circuit.ladder, circuit.waveform, circuit.plot.gain_hosei, workspace, method);
}

// The lines are copied out because the span points into a workspace that is destroyed on return.
// Only the first sample_count lines are kept, one per sample.
std::vector<Complex> InputSpectrum(const CircuitDescription& record) {
    auto workspace = std::make_unique<TransformWorkspace>();
    DirectForwardDft(testing::SamplesOf(record), *workspace);
    const auto lines = workspace->spectrum().first(static_cast<std::size_t>(record.sample_count));
    return {lines.begin(), lines.end()};
}

// A series resistor of 1 ohm into a shunt resistor of 1 ohm: A = 2 at every
// frequency, so a divided line is exactly half the input line.
TEST(ComputeWaveformResponse, DividesLinesUpToHalfAndMirrorsTheRest) {
    struct Case {
        int count;
        std::vector<int> divided;                    // line k is X[k] / 2
        std::vector<std::pair<int, int>> mirrored;  // line first is conj(X[second] / 2)
    };
    const Case cases[] = {
        {1, {0}, {}},
        {2, {0, 1}, {}},
        {3, {0, 1}, {{2, 1}}},
        {4, {0, 1, 2}, {{3, 1}}},
        {5, {0, 1, 2}, {{4, 1}, {3, 2}}},
        {6, {0, 1, 2, 3}, {{5, 1}, {4, 2}}},
        {9, {0, 1, 2, 3, 4}, {{8, 1}, {7, 2}, {6, 3}, {5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N = " << c.count);
        auto record = Record(MakeSignal(Signal::Random, c.count));
        AddElement(*record, SeriesResistor, 1.0);
        AddElement(*record, ShuntResistor, 1.0);
        const std::vector<Complex> input = InputSpectrum(*record);
        auto workspace = std::make_unique<TransformWorkspace>();
        // The direct sum and a divisor of 2, which is exact in binary, let divided lines be
        // compared with EXPECT_EQ.
        Respond(*record, *workspace, TransformMethod::DirectSum);
        const auto output = workspace->spectrum();
        // Divided and mirrored lines together must name every one of the N lines.
        ASSERT_EQ(c.divided.size() + c.mirrored.size(), static_cast<std::size_t>(c.count));
        for (const int k : c.divided) {
            EXPECT_EQ(output[k].re, input[k].re / 2.0) << "line " << k;
            EXPECT_EQ(output[k].im, input[k].im / 2.0) << "line " << k;
        }
        for (const auto& [target, source] : c.mirrored) {
            EXPECT_EQ(output[target].re, input[source].re / 2.0) << "line " << target;
            EXPECT_EQ(output[target].im, -(input[source].im / 2.0)) << "line " << target;
        }
    }
}

TEST(ComputeWaveformResponse, ALadderOfOneGivesBackTheInput) {
    for (const int count : {1, 2, 7, 64, 255}) {
        SCOPED_TRACE(::testing::Message() << "N = " << count);
        auto record = Record(MakeSignal(Signal::SquareWave, count));  // no sections: A = 1
        const std::vector<Complex> input = InputSpectrum(*record);
        for (const TransformMethod method : {TransformMethod::DirectSum, TransformMethod::ChirpZ}) {
            auto workspace = std::make_unique<TransformWorkspace>();
            Respond(*record, *workspace, method);
            if (method == TransformMethod::DirectSum) {
                // Lines above N/2 are rebuilt as conjugates of the lower ones, so only the lower
                // half must equal the input bit for bit.
                for (int k = 0; k <= count / 2; ++k) {
                    EXPECT_EQ(workspace->spectrum()[k].re, input[k].re) << "line " << k;
                    EXPECT_EQ(workspace->spectrum()[k].im, input[k].im) << "line " << k;
                }
            }
            // Only rounding and TwoPi's shortfall from 2*pi separate output and input.
            for (int n = 0; n < count; ++n) {
                // The real part of the response is compared with the record's own samples, so with
                // A = 1 the whole pipeline must give the waveform back.
                EXPECT_NEAR(workspace->response()[n].re, record->samples[n], 1e-9) << "sample " << n;
            }
        }
    }
}

TEST(ComputeWaveformResponse, GainCorrectionOfTwentyDecibelsIsTenTimes) {
    auto record = Record(MakeSignal(Signal::Random, 32));
    AddElement(*record, SeriesInductor, 0.0, 1e-3);
    AddElement(*record, ShuntResistor, 50.0);
    auto plain = std::make_unique<TransformWorkspace>();
    Respond(*record, *plain);
    // Only the gain changes between the two runs. 20 dB is 10^(20/20) = 10 times in amplitude, in
    // both the spectrum and the waveform.
    record->gain_hosei = 20.0;
    auto amplified = std::make_unique<TransformWorkspace>();
    Respond(*record, *amplified);
    for (int k = 0; k < 32; ++k) {
        EXPECT_NEAR(amplified->spectrum()[k].re, 10.0 * plain->spectrum()[k].re, 1e-13) << "line " << k;
        EXPECT_NEAR(amplified->spectrum()[k].im, 10.0 * plain->spectrum()[k].im, 1e-13) << "line " << k;
        EXPECT_NEAR(amplified->response()[k].re, 10.0 * plain->response()[k].re, 1e-13) << "sample " << k;
    }
}

// 1 ohm in series into -1 ohm in shunt: A = 1 + 1 * (1 / -1) = 0 exactly.
TEST(ComputeWaveformResponse, AZeroAGivesZeroLinesNotNan) {
    auto record = Record(MakeSignal(Signal::Random, 10));
    AddElement(*record, SeriesResistor, 1.0);
    AddElement(*record, ShuntResistor, -1.0);
    auto workspace = std::make_unique<TransformWorkspace>();
    Respond(*record, *workspace);
    for (int k = 0; k < 10; ++k) {
        // A line divided by a zero A comes out as exactly 0, and so does the waveform built from
        // those lines.
        EXPECT_EQ(workspace->spectrum()[k].re, 0.0) << "line " << k;
        EXPECT_EQ(workspace->spectrum()[k].im, 0.0) << "line " << k;
        EXPECT_EQ(workspace->response()[k].re, 0.0) << "sample " << k;
    }
}

// N = 1000 samples 1 us apart: lines 1000 Hz apart, line 500 at 500 kHz. An
// inductor of 1 mH into 50 ohms gives A = 1 + j*2*pi*f*L1/R at line q.
TEST(ComputeWaveformResponse, LineQIsDividedByAAtQTimesTheLineStep) {
    auto record = Record(MakeSignal(Signal::Random, 1000), 1.0);
    AddElement(*record, SeriesInductor, 0.0, 1e-3);
    AddElement(*record, ShuntResistor, 50.0);
    const std::vector<Complex> input = InputSpectrum(*record);
    auto workspace = std::make_unique<TransformWorkspace>();
    Respond(*record, *workspace, TransformMethod::DirectSum);
    for (const int q : {0, 1, 250, 499, 500}) {
        // At q = 500, 500 * 1000 Hz * 2*pi * 1e-3 H / 50 ohm is about 62.8. So A is about 1 +
        // 62.8j, and the line shrinks about 63 times.
        const std::complex<double> a(1.0, q * 1000.0 * 6.283185307178 * 1e-3 / 50.0);
        const std::complex<double> expected = std::complex<double>(input[q].re, input[q].im) / a;
        // The tolerance scales with each expected line, because line sizes differ by up to that
        // factor across q.
        EXPECT_NEAR(workspace->spectrum()[q].re, expected.real(), 1e-13 * std::abs(expected)) << "line " << q;
        EXPECT_NEAR(workspace->spectrum()[q].im, expected.imag(), 1e-13 * std::abs(expected)) << "line " << q;
    }
}

// A two-section low-pass (1 mH series, 1 uF shunt) through both pipelines.
TEST(ComputeWaveformResponse, ChirpZPipelineAgreesWithTheDirectOne) {
    // Every length from 1 to 40, odd and even, then the primes 101 and 509 and the power of two
    // 256.
    std::vector<int> counts;
    for (int n = 1; n <= 40; ++n) counts.push_back(n);
    counts.insert(counts.end(), {101, 256, 509});
    for (const int count : counts) {
        SCOPED_TRACE(::testing::Message() << "N = " << count);
        auto record = Record(MakeSignal(Signal::SquareWave, count), 10.0);
        // The 6 dB gain and both sections go into each pipeline alike, so only the transform
        // method differs.
        record->gain_hosei = 6.0;
        AddElement(*record, SeriesInductor, 0.0, 1e-3);
        AddElement(*record, ShuntCapacitor, 0.0, 0.0, 1e-6);
        auto direct = std::make_unique<TransformWorkspace>();
        auto fast = std::make_unique<TransformWorkspace>();
        Respond(*record, *direct, TransformMethod::DirectSum);
        Respond(*record, *fast, TransformMethod::ChirpZ);
        for (int n = 0; n < count; ++n) {
            // An absolute bound of 1e-12 on a square wave of amplitude 0.75.
            EXPECT_NEAR(fast->response()[n].re, direct->response()[n].re, 1e-12) << "sample " << n;
        }
    }
}

}  // namespace
}  // namespace vesk
