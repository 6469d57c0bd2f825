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
#include "plot/pixel_geometry.h"

namespace vesk {

// The sweep point that a frequency graph shows at each pixel column of its
// plot area.
struct PointColumns {
    PixelBox area;                // the plot area (or areas, one above the other)
    std::vector<int> point_at;    // from area.left on: the point drawn nearest, -1 for none

    // The sweep point for picture point (x, y); nothing outside the area.
    std::optional<std::size_t> PointAt(int x, int y) const;
};

// The columns where the view drew its points (DrawFrequencyView): a column
// with several points shows the first, and one between points the nearest
// (the first of equals).
PointColumns FrequencyPointColumns(const ViewGeometry& geometry);

struct FrequencyGraphValues {
    FrequencyAnalysis analysis;
    FrequencyView view = FrequencyView::kLevel;
    PointColumns columns;
    // Where each sweep point lies, for marking it: its column, and the row
    // of its curve in the top panel.
    std::vector<std::optional<int>> point_columns;
    std::vector<std::optional<int>> point_rows;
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

// The sample of `count` whose column 50 + (1000 * n) / count lies nearest to
// picture column x (the first of equals), or nothing outside the panels.
std::optional<int> WaveformSampleAt(int count, int x, int y);

// Readings carry the three significant digits the axis labels need and two
// more, in SI form with their units ("f = 1.0023 kHz   level = 3.0606 dB").
inline constexpr int kReadoutDigits = 5;

// The values of the view at sweep point b: the frequency, then the reading
// of each of the view's panels with its unit.
std::string FrequencyReadout(const FrequencyGraphValues& values, std::size_t b);

// The time of sample n and the input and output values.
std::string WaveformReadout(const WaveformGraphValues& values, int n);

// The readout line for picture point (x, y), or nothing where the point is
// not over a graph.
std::optional<std::string> ReadoutAt(const GraphValues& values, int x, int y);

}  // namespace vesk
