#include "app/window/window_commands.h"

#include <utility>

#include "circuit/circuit_reader.h"
#include "circuit/messages.h"
#include "network/waveform_response.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

// Reads the file; a refused read is told to the user and leaves the record as it was.
bool ReadInto(const std::string& path, AnalysisState& state, const MessageSink& show) {
    const ReadResult result = ReadCircuitFile(path, state.record);
    if (!result.ok()) show(result.message);
    return result.ok();
}

// Records a graph; a graph that refuses draws nothing and its message is told.
template <typename DrawGraph>
std::optional<Picture> Record(DrawGraph&& draw, const MessageSink& show) {
    RecordedGraph graph = RecordGraph(std::forward<DrawGraph>(draw));
    if (!graph.refusal.empty()) {
        show(graph.refusal);
        return std::nullopt;
    }
    return std::move(graph.picture);
}

}  // namespace

std::optional<Picture> RunFrequencyCharacteristic(const std::string& path, AnalysisState& state,
                                                  const MessageSink& show) {
    if (!ReadInto(path, state, show)) return std::nullopt;
    return Record(
        [&](Canvas& canvas) { return DrawFrequencyCharacteristic(state.record, canvas); }, show);
}

std::optional<Picture> RunWaveformResponse(const std::string& path, AnalysisState& state,
                                           const MessageSink& show) {
    if (!ReadInto(path, state, show)) return std::nullopt;
    const WaveformDataCheck check = CheckWaveformData(state.record);
    if (check.odd_count) show(std::string(messages::kOddSampleCount));
    if (!check.refusal.empty()) {
        show(check.refusal);
        return std::nullopt;
    }
    return Record(
        [&](Canvas& canvas) {
            return DrawWaveformResponse(state.record, state.workspace, canvas);
        },
        show);
}

}  // namespace vesk
