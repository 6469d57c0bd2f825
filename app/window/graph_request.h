// One piece of the window's work, from its request to what the window is to
// show: read the file afresh (or take the values already read), analyse it
// and record its picture. Runs on any thread; the worker runs it off the
// window's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "app/window/window_commands.h"
#include "analysis/circuit_values.h"
#include "network/transform_workspace.h"

namespace vesk {

struct GraphRequest {
    std::uint64_t generation = 0;  // a newer request has a larger one
    GraphCommand command = GraphCommand::kFrequency;
    FrequencyChoices choices;
    std::string path;  // the file the graph is of
    // The values of `path` to draw again, unread; null to read the file.
    std::shared_ptr<const CircuitValues> circuit;
    std::string file_name;  // names the file in the frequency views' title line
    GraphExtras extras;     // drawn in the frequency graph besides the file's curve
};

struct GraphResult {
    std::uint64_t generation = 0;
    GraphCommand command = GraphCommand::kFrequency;
    std::string path;
    // The values drawn; null when the read was refused, which leaves the
    // window's file and graph as they were.
    std::shared_ptr<const CircuitValues> circuit;
    std::vector<std::string> messages;  // in the order the user is to see them
    // After a fresh read, what the readout line tells of the file (its first
    // warning and how many more), empty when nothing; unset when not read.
    std::optional<std::string> file_note;
    std::optional<ShownGraph> graph;    // nothing when refused or stopped
};

// Does what `request` asks; when `stop` was requested meanwhile, the result
// is incomplete and for the one who stopped it to throw away.
GraphResult RunGraphRequest(const GraphRequest& request, TransformWorkspace& workspace, std::stop_token stop);

}  // namespace vesk
