// The two commands of the main window without the window: read the chosen
// file into a fresh record and take its values, then analyse them and draw the graph. The
// dialog asks for the file, keeps the result and shows it; it also draws the
// values again, unread, when the view or the sweep changes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/frequency_sweep.h"
#include "analysis/outcome.h"
#include "analysis/read_and_analyse.h"
#include "app/window/graph_extras.h"
#include "app/window/graph_readout.h"
#include "analysis/circuit_values.h"
#include "network/transform_workspace.h"
#include "plot/frequency_views.h"
#include "plot/picture.h"

namespace vesk {

enum class GraphCommand { kFrequency, kWaveform };

// Where the commands' messages go, worded for the window.
using MessageSink = std::function<void(const std::string& text)>;

// What the frequency command draws: the described level graph by default.
struct FrequencyChoices {
    FrequencyView view = FrequencyView::kLevel;
    FrequencySweep sweep;
    // The top panel's value axis, each end on its own; none follows the values.
    std::optional<double> ymin;
    std::optional<double> ymax;
};
bool operator==(const FrequencyChoices& a, const FrequencyChoices& b);

// A graph on show: its picture and the values it was drawn from.
struct ShownGraph {
    Picture picture;
    GraphValues values;
    std::string verdict;  // whether the file meets the limit lines shown; empty without any
};

// Reads `path` into a fresh record, as the command line does (what the file
// does not name has the values of a program just started), and returns the
// values the analyses take; the reader's refusal when the read was refused.
// What the reader tells of a file it read goes to `warnings`.
Outcome<std::shared_ptr<const CircuitValues>> ReadCommandFile(const std::string& path,
                                                              std::vector<Warning>& warnings);

// Analyses the values and draws the command's graph; `file_name` names the
// file in the title line of the frequency views. Nothing when the analysis
// was refused or `stop` was requested (checked between the stages). Every
// message goes to `show`, in the order the user is to see them: the
// waveform's odd-count warning, then at most one refusal. The frequency
// graph draws `extras` too, each compared file read afresh.
std::optional<ShownGraph> DrawGraph(GraphCommand command, const CircuitValues& circuit,
                                    TransformWorkspace& workspace, const FrequencyChoices& choices,
                                    const std::string& file_name, const MessageSink& show, std::stop_token stop = {},
                                    const GraphExtras& extras = {});

}  // namespace vesk
