// What the window keeps of the values behind the graph on show, and the line
// of values it shows for the picture column under the pointer: read from the
// analysis, not from the pixels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "plot/frequency_views.h"

namespace vesk {

struct FrequencyGraphValues {
    FrequencyAnalysis analysis;
    FrequencyView view = FrequencyView::kLevel;
};

// Copies, since the response points into the record and the workspace,
// which the next command overwrites while the graph stays on show.
struct WaveformGraphValues {
    double sampling_period = 0.0;  // microseconds between two samples
    std::vector<double> input;
    std::vector<double> output;
};

using GraphValues = std::variant<FrequencyGraphValues, WaveformGraphValues>;

WaveformGraphValues KeepWaveformValues(const WaveformResponse& response);

// The sweep point drawn at picture column x of the described level graph
// (x = 50 + b), or nothing outside its plot area.
std::optional<std::size_t> LevelGraphPointAt(std::size_t points, int x, int y);

// The sample of `count` whose column 50 + (1000 * n) / count lies nearest to
// picture column x (the first of equals), or nothing outside the panels.
std::optional<int> WaveformSampleAt(int count, int x, int y);

// The values of the view at sweep point b: the frequency, then the view's
// quantities with their units.
std::string FrequencyReadout(const FrequencyGraphValues& values, std::size_t b);

// The time of sample n in microseconds and the input and output values.
std::string WaveformReadout(const WaveformGraphValues& values, int n);

// The readout line for picture point (x, y), or nothing where the point is
// not over a graph.
std::optional<std::string> ReadoutAt(const GraphValues& values, int x, int y);

}  // namespace vesk
