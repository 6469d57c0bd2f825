// One command from a file to values, the same for the window and the command
// line: read the file into the record, then analyse it. Every message goes
// to `tell`, in the order the user is to see them; the presenters (a
// message box, standard error) decide how.
#pragma once

#include <functional>
#include <string>

#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "circuit/circuit_description.h"
#include "network/transform_workspace.h"

namespace vesk {

using MessageSink = std::function<void(const std::string& text)>;

// A refused read leaves the record as it was.
Outcome<FrequencyAnalysis> ReadAndAnalyseFrequency(const std::string& path, CircuitDescription& record,
                                                   const FrequencyRequest& request, const MessageSink& tell);

Outcome<WaveformResponse> ReadAndAnalyseWaveform(const std::string& path, CircuitDescription& record,
                                                 TransformWorkspace& workspace, const MessageSink& tell);

}  // namespace vesk
