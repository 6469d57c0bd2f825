// One command from a file to values, the same for the window and the command
// line: read the file into the record, then analyse it. Every warning and
// refusal goes to `tell`, in the order the user is to see them; the
// presenters (a message box, standard error) word them and decide how.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "circuit/circuit_description.h"
#include "circuit/refusal.h"
#include "network/transform_workspace.h"

namespace vesk {

// What the user is told: a warning, after which the command goes on, or the
// refusal that ends it.
using Notice = std::variant<Warning, Refusal>;
using NoticeSink = std::function<void(const Notice& notice)>;

// warned::NoFrequencyRange when `sweep` takes both its ends from the file
// and f_min and f_max are both 0 Hz: the graph would be the single point 0 Hz.
std::optional<Warning> FileSweepWarning(const SweepEnds& file_sweep, const FrequencySweep& sweep);

// A refused read leaves the record as it was.
Outcome<FrequencyAnalysis> ReadAndAnalyseFrequency(const std::string& path, CircuitDescription& record,
                                                   const FrequencyRequest& request, const NoticeSink& tell);

// `parts`: how the file's annotations become losses.
Outcome<WaveformResponse> ReadAndAnalyseWaveform(const std::string& path, CircuitDescription& record,
                                                 TransformWorkspace& workspace, const NoticeSink& tell,
                                                 const PartOptions& parts = {});

}  // namespace vesk
