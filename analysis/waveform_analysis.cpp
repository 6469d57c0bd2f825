/*
 * Turns a circuit's input waveform into the ladder's output. AnalyseWaveform first notes any odd
 * sample count as a warning, then CheckAndCompute refuses bad input in a fixed order and runs the
 * transform in the caller's workspace. The result views the workspace's buffer, cut to the input's
 * length, and takes over the input samples.
 */
#include "analysis/waveform_analysis.h"

#include <utility>

#include "network/ladder.h"
#include "network/waveform_response.h"

namespace vesk {
namespace {

Outcome<WaveformResponse> CheckAndCompute(CircuitValues& circuit, TransformWorkspace& workspace,
                                          const std::stop_token& stop) {
    Waveform& input = circuit.waveform;
    // The refusals run in this order, so only the first one that applies is reported.
    if (input.samples.empty()) return Refusal{refused::NoWaveformData{}};
    if (input.sampling_period_us == 0.0) return Refusal{refused::NoSamplingPeriod{}};
    if (const auto error = FindTypeError(circuit.ladder)) {
        return Refusal{refused::BadElementType{error->index, error->type}};
    }
    // The stop is checked after the refusals, so a refused record is still reported as refused.
    if (stop.stop_requested()) return WaveformResponse{};  // incomplete: thrown away by the one who stopped it
    ComputeWaveformResponse(circuit.ladder, input, circuit.plot.gain_hosei, workspace);
    // The workspace buffer may hold more entries than there are samples, so only the first entry
    // for each sample is kept.
    const std::span<const Complex> response = std::span<const Complex>(workspace.response()).first(input.samples.size());
    // The samples are moved out of the by-value circuit copy, so the caller's record keeps its
    // own.
    return WaveformResponse{input.sampling_period_us, std::move(input.samples), response};
}

}  // namespace

WaveformAnalysis AnalyseWaveform(CircuitValues circuit, TransformWorkspace& workspace, std::stop_token stop) {
    std::vector<Warning> warnings;
    const auto count = static_cast<int>(circuit.waveform.samples.size());
    // The warning is recorded but does not stop the analysis.
    if (count % 2 != 0) warnings.emplace_back(warned::OddSampleCount{count});
    return {std::move(warnings), CheckAndCompute(circuit, workspace, stop)};
}

}  // namespace vesk
