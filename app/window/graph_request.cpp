/*
 * Runs one graph request to its end on the thread that calls it. It reads and checks the file
 * unless the request carries its values, then draws the graph, collecting every message in order
 * into the result.
 */
#include "app/window/graph_request.h"

#include <cstdint>
#include <utility>
#include <variant>

#include "app/window/refusal_text.h"

namespace vesk {
namespace {

// The first warning and how many more follow it, for the readout line.
std::string FileNote(const std::vector<Warning>& warnings) {
    if (warnings.empty()) return {};
    // Starts at -1 so the first warning is not counted; a MoreNumberWords warning adds its own
    // count. [A, MoreNumberWords with count 4] gives 4 more.
    std::int64_t more = -1;
    for (const Warning& warning : warnings) {
        const auto* counted = std::get_if<warned::MoreNumberWords>(&warning);
        more += counted ? counted->count : 1;
    }
    std::string note = WindowText(warnings.front());
    if (more > 0) note += " ほか " + std::to_string(more) + " 件";
    return note;
}

}  // namespace

GraphResult RunGraphRequest(const GraphRequest& request, TransformWorkspace& workspace, std::stop_token stop) {
    GraphResult result{.generation = request.generation,
                       .command = request.command,
                       .path = request.path,
                       .circuit = request.circuit,
                       .messages = {},
                       .file_note = std::nullopt,
                       .graph = std::nullopt};
    // A read happens only without carried values, so file_note stays unset when drawing again.
    if (!result.circuit) {
        std::vector<Warning> warnings;
        auto read = ReadCommandFile(request.path, warnings);
        if (read.refused()) {
            result.messages.push_back(WindowText(read.refusal()));
            return result;
        }
        result.circuit = std::move(read.value());
        // The file's own sweep is checked against the chosen one only for the frequency command.
        if (request.command == GraphCommand::kFrequency) {
            if (const auto warning = FileSweepWarning(result.circuit->file_sweep, request.choices.sweep)) {
                warnings.push_back(*warning);
            }
        }
        result.file_note = FileNote(warnings);
    }
    // Stopped before drawing: the result keeps the circuit read but has no graph.
    if (stop.stop_requested()) return result;
    const MessageSink keep = [&](const std::string& text) { result.messages.push_back(text); };
    result.graph = DrawGraph(request.command, *result.circuit, workspace, request.choices, request.file_name, keep,
                             std::move(stop), request.extras);
    return result;
}

}  // namespace vesk
