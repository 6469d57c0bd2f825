#include "app/window/graph_request.h"

#include <utility>

#include "app/window/refusal_text.h"

namespace vesk {

GraphResult RunGraphRequest(const GraphRequest& request, TransformWorkspace& workspace, std::stop_token stop) {
    GraphResult result{.generation = request.generation,
                       .command = request.command,
                       .path = request.path,
                       .circuit = request.circuit,
                       .messages = {},
                       .graph = std::nullopt};
    if (!result.circuit) {
        auto read = ReadCommandFile(request.path);
        if (read.refused()) {
            result.messages.push_back(WindowText(read.refusal()));
            return result;
        }
        result.circuit = std::move(read.value());
    }
    if (stop.stop_requested()) return result;
    const MessageSink keep = [&](const std::string& text) { result.messages.push_back(text); };
    result.graph = DrawGraph(request.command, *result.circuit, workspace, request.choices, request.file_name, keep,
                             std::move(stop));
    return result;
}

}  // namespace vesk
