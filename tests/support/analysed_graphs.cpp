/*
 * Runs an analysis on a record and, when it is refused, returns the refusal with an empty picture.
 * Otherwise the drawing is recorded through RecordPicture into the result's picture. The waveform
 * graph can share a caller's workspace or make its own.
 */
#include "analysed_graphs.h"

#include <memory>

#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk::testing {

AnalysedGraph FrequencyGraph(const CircuitDescription& record) {
    // Passes an empty sweep with the level graph switched on.
    const auto analysis = AnalyseFrequency(CircuitValuesOf(record), {.sweep = {}, .level_graph = true});
    if (analysis.refused()) return {analysis.refusal(), {}};
    return {{}, RecordPicture([&](Canvas& canvas) { DrawFrequencyCharacteristic(analysis.value(), canvas); })};
}

AnalysedGraph WaveformGraph(const CircuitDescription& record, TransformWorkspace& workspace) {
    const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(record), workspace);
    if (analysis.response.refused()) return {analysis.response.refusal(), {}};
    return {{}, RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(analysis.response.value(), canvas); })};
}

AnalysedGraph WaveformGraph(const CircuitDescription& record) {
    // The workspace lives only for this call, so nothing carries over between graphs.
    const auto workspace = std::make_unique<TransformWorkspace>();
    return WaveformGraph(record, *workspace);
}

}  // namespace vesk::testing
