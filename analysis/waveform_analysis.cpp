#include "analysis/waveform_analysis.h"

#include "network/ladder.h"
#include "network/waveform_response.h"

namespace vesk {
namespace {

Outcome<WaveformResponse> CheckAndCompute(const CircuitDescription& record, TransformWorkspace& workspace,
                                          const std::stop_token& stop) {
    if (record.sample_count == 0) return Refusal{refused::NoWaveformData{}};
    if (record.sampling_period == 0.0) return Refusal{refused::NoSamplingPeriod{}};
    if (const auto error = FindTypeError(record)) return Refusal{refused::BadElementType{error->index, error->type}};
    if (stop.stop_requested()) return WaveformResponse{};  // incomplete: thrown away by the one who stopped it
    ComputeWaveformResponse(record, workspace);
    const auto count = static_cast<std::size_t>(record.sample_count);
    return WaveformResponse{record.sampling_period, std::span<const double>(record.samples).first(count),
                            std::span<const Complex>(workspace.response()).first(count)};
}

}  // namespace

WaveformAnalysis AnalyseWaveform(const CircuitDescription& record, TransformWorkspace& workspace,
                                 std::stop_token stop) {
    std::vector<Warning> warnings;
    if (record.sample_count % 2 != 0) warnings.emplace_back(warned::OddSampleCount{record.sample_count});
    return {std::move(warnings), CheckAndCompute(record, workspace, stop)};
}

}  // namespace vesk
