#include "app/window/window_commands.h"

#include "analysis/read_and_analyse.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {

std::optional<Picture> RunFrequencyCharacteristic(const std::string& path, AnalysisState& state,
                                                  const MessageSink& show) {
    const FrequencyRequest request{.sweep = {}, .level_graph = true};
    const auto analysis = ReadAndAnalyseFrequency(path, state.record, request, show);
    if (analysis.refused()) return std::nullopt;
    return RecordPicture([&](Canvas& canvas) { DrawFrequencyCharacteristic(analysis.value(), canvas); });
}

std::optional<Picture> RunWaveformResponse(const std::string& path, AnalysisState& state, const MessageSink& show) {
    const auto response = ReadAndAnalyseWaveform(path, state.record, state.workspace, show);
    if (response.refused()) return std::nullopt;
    return RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(response.value(), canvas); });
}

}  // namespace vesk
