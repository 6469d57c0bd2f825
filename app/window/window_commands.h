// The two commands of the main window without the window: read the chosen
// file into the record, then analyse the record and draw its graph. The
// dialog asks for the file, keeps the result and shows it; it also draws the
// record again, unread, when the view or the sweep changes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analysis/frequency_sweep.h"
#include "analysis/read_and_analyse.h"
#include "app/window/analysis_state.h"
#include "app/window/graph_readout.h"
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
};
bool operator==(const FrequencyChoices& a, const FrequencyChoices& b);

// A graph on show: its picture and the values it was drawn from.
struct ShownGraph {
    Picture picture;
    GraphValues values;
};

// Reads `path` into the record. False, after the message went to `show`,
// when the read was refused; the record is then as it was.
bool ReadCommandFile(const std::string& path, AnalysisState& state, const MessageSink& show);

// Analyses the record and draws the command's graph; `file_name` names the
// file in the title line of the frequency views. Nothing when the analysis
// was refused. Every message goes to `show`, in the order the user is to
// see them: the waveform's odd-count warning, then at most one refusal.
std::optional<ShownGraph> DrawGraph(GraphCommand command, AnalysisState& state, const FrequencyChoices& choices,
                                    const std::string& file_name, const MessageSink& show);

}  // namespace vesk
