// The views of a frequency analysis. The level view over the record's own
// sweep is the described level graph (DrawFrequencyCharacteristic); every
// other view and sweep is drawn in an engineering frame: framed plot areas,
// axis titles with units, a frequency axis linear or logarithmic as the sweep,
// value axes scaled to the data, and a title line naming the file and sweep.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "circuit/limit_lines.h"
#include "plot/backdrop.h"
#include "plot/canvas.h"
#include "plot/pixel_geometry.h"
#include "plot/view_table.h"

namespace vesk {

struct FrequencyViewOptions {
    FrequencyView view = FrequencyView::kLevel;
    std::string file_name;      // the circuit file's base name, for the title line
    // Fix the top panel's value axis, each on its own; the other bound then
    // follows the values. Bounds in the wrong order are swapped; on the
    // logarithmic |Zin| axis a bound at or below zero is ignored.
    std::optional<double> ymin;
    std::optional<double> ymax;
    // A limit file's limit lines, drawn on the panels that show their
    // quantity; with any, the level view is drawn in the engineering frame
    // over the record's own sweep too.
    std::vector<LimitLine> limits;
    // The least span of an automatic axis in dB, so that a flat response
    // does not fill the panel like a deep notch (the window asks for 1 dB).
    double min_level_span = 0.0;
    // Drawn faintly behind the curves; with either, the level view is drawn
    // in the engineering frame over the record's own sweep too. The band
    // holds one value per sweep point in the top panel's reading; the trace
    // is an earlier analysis, drawn in every panel and named in no legend.
    std::optional<ValueBand> band;
    const FrequencyAnalysis* trace = nullptr;
};

// Where a drawn view put its sweep points, for finding the point under the
// pointer without working the layout out again.
struct ViewGeometry {
    PixelBox area;  // the plot area: from the top panel's top to the bottom panel's bottom
    std::vector<std::optional<int>> point_columns;  // of each sweep point; none where not drawn
    // Of each point's curve in the top panel, as far as it has values (none
    // for NaN); rows beyond the panel stand for values off its scale.
    std::vector<std::optional<int>> point_rows;
};

// Another file's analysis over the same sweep, drawn in the same view, and
// the name the legend gives it.
struct ComparedAnalysis {
    const FrequencyAnalysis* analysis = nullptr;
    std::string file_name;
};

// True when the view over this analysis is the described level graph.
bool IsDescribedLevelGraph(const FrequencyAnalysis& analysis, FrequencyView view);

// Draws the view; the analysis must hold what the view needs (a missing
// quantity draws an empty panel). In the engineering frame the frequency
// axis increases to the right whichever way the sweep runs; the level axis
// grows downward as in the level graph (attenuation lower), the others
// upward. Values that are not a number break a curve; infinities lie on the
// edge of the panel they grow toward. Returns where the points were drawn.
//
// With `compared` files, always in the engineering frame: each value axis
// spans every file's values, each further file's curves are drawn over the
// first one's in a colour of their own (kCurveColors), and a legend in the
// top panel names the files, options.file_name first.
ViewGeometry DrawFrequencyView(const FrequencyAnalysis& analysis, const FrequencyViewOptions& options,
                               Canvas& canvas, std::span<const ComparedAnalysis> compared = {});

}  // namespace vesk
