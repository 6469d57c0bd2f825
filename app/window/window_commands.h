// The two commands of the main window, from a chosen file to a picture,
// without the window: the dialog asks for the file and shows the result.
#pragma once

#include <optional>
#include <string>

#include "analysis/read_and_analyse.h"
#include "app/window/analysis_state.h"
#include "plot/picture.h"

namespace vesk {

// Reads `path` into the record and draws the frequency characteristic.
// Returns the new picture, or nothing when the command ended before drawing;
// every message goes to `show`, in the order the user is to see them.
std::optional<Picture> RunFrequencyCharacteristic(const std::string& path, AnalysisState& state,
                                                  const MessageSink& show);

// Reads `path`, warns about an odd sample count, refuses a missing waveform
// or sampling period, and draws the waveform response; returns as above.
std::optional<Picture> RunWaveformResponse(const std::string& path, AnalysisState& state,
                                           const MessageSink& show);

}  // namespace vesk
