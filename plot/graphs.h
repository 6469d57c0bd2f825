// The two graphs, drawn from analysed values: the analysis has made every
// check, so drawing cannot refuse.
#pragma once

#include <optional>

#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "plot/canvas.h"
#include "plot/layout.h"

namespace vesk {

// The level against frequency, 0 dB on the top grid line and Y_max dB on the
// bottom one: one pixel column per sweep point from x = 50. The analysis must
// have been made for the level graph (its axis settings checked).
void DrawFrequencyCharacteristic(const FrequencyAnalysis& analysis, Canvas& canvas);

// The row at which that graph draws `level`; none for NaN.
std::optional<int> FrequencyCharacteristicRow(const FrequencyAnalysis& analysis, double level);

// The input waveform in the upper panel, the output in the lower one.
void DrawWaveformResponse(const WaveformResponse& response, Canvas& canvas);

}  // namespace vesk
