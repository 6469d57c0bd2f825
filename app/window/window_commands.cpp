#include "app/window/window_commands.h"

#include <utility>

#include "circuit/circuit_reader.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

std::optional<ShownGraph> DrawFrequency(const CircuitDescription& record, const FrequencyChoices& choices,
                                        const std::string& file_name, const MessageSink& show) {
    const FrequencyRequest request{.sweep = choices.sweep,
                                   .level_graph = choices.view == FrequencyView::kLevel,
                                   .chain = ViewNeedsChain(choices.view)};
    auto analysis = AnalyseFrequency(CircuitValuesOf(record), request);
    if (analysis.refused()) {
        show(analysis.refusal().message);
        return std::nullopt;
    }
    const FrequencyViewOptions options{.view = choices.view, .file_name = file_name, .ymin = {}, .ymax = {}};
    Picture picture = RecordPicture([&](Canvas& canvas) { DrawFrequencyView(analysis.value(), options, canvas); });
    PointColumns columns = FrequencyPointColumns(analysis.value(), choices.view);
    return ShownGraph{std::move(picture),
                      FrequencyGraphValues{std::move(analysis.value()), choices.view, std::move(columns)}};
}

std::optional<ShownGraph> DrawWaveform(AnalysisState& state, const MessageSink& show) {
    WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(state.record), state.workspace);
    for (const std::string& warning : analysis.warnings) show(warning);
    if (analysis.response.refused()) {
        show(analysis.response.refusal().message);
        return std::nullopt;
    }
    const WaveformResponse& response = analysis.response.value();
    Picture picture = RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(response, canvas); });
    return ShownGraph{std::move(picture), KeepWaveformValues(response)};
}

}  // namespace

bool operator==(const FrequencyChoices& a, const FrequencyChoices& b) {
    return a.view == b.view && a.sweep.from == b.sweep.from && a.sweep.to == b.sweep.to &&
           a.sweep.points == b.sweep.points && a.sweep.scale == b.sweep.scale;
}

bool ReadCommandFile(const std::string& path, AnalysisState& state, const MessageSink& show) {
    const ReadResult result = ReadCircuitFile(path, state.record);
    if (!result.ok()) show(result.message);
    return result.ok();
}

std::optional<ShownGraph> DrawGraph(GraphCommand command, AnalysisState& state, const FrequencyChoices& choices,
                                    const std::string& file_name, const MessageSink& show) {
    if (command == GraphCommand::kFrequency) return DrawFrequency(state.record, choices, file_name, show);
    return DrawWaveform(state, show);
}

}  // namespace vesk
