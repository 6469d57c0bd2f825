#include "analysis/waveform_analysis.h"

#include <utility>

#include "circuit/messages.h"
#include "network/ladder.h"
#include "network/waveform_response.h"

namespace vesk {
namespace {

Outcome<WaveformResponse> CheckAndCompute(CircuitValues& circuit, TransformWorkspace& workspace) {
    Waveform& input = circuit.waveform;
    if (input.samples.empty()) return Refusal{std::string(messages::kNoWaveformData)};
    if (input.sampling_period_us == 0.0) return Refusal{std::string(messages::kNoSamplingPeriod)};
    if (const auto error = FindTypeError(circuit.ladder)) return Refusal{error->Message()};
    ComputeWaveformResponse(circuit.ladder, input, circuit.plot.gain_hosei, workspace);
    const std::span<const Complex> response = std::span<const Complex>(workspace.response()).first(input.samples.size());
    return WaveformResponse{input.sampling_period_us, std::move(input.samples), response};
}

}  // namespace

WaveformAnalysis AnalyseWaveform(CircuitValues circuit, TransformWorkspace& workspace) {
    std::vector<std::string> warnings;
    if (circuit.waveform.samples.size() % 2 != 0) warnings.emplace_back(messages::kOddSampleCount);
    return {std::move(warnings), CheckAndCompute(circuit, workspace)};
}

}  // namespace vesk
