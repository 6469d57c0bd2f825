// The views of a frequency analysis. The level view over the record's own
// sweep is the described level graph (DrawFrequencyCharacteristic); every
// other view and sweep is drawn in an engineering frame: framed plot areas,
// axis titles with units, a frequency axis linear or logarithmic as the sweep,
// value axes scaled to the data, and a title line naming the file and sweep.
#pragma once

#include <optional>
#include <string>

#include "analysis/frequency_analysis.h"
#include "plot/canvas.h"

namespace vesk {

enum class FrequencyView {
    kLevel,      // 20*log10|A| - gain_hosei
    kBode,       // gain in dB (-level) above, unwrapped phase in degrees below
    kDelay,      // group delay in seconds
    kImpedance,  // |Zin| in ohms on a log axis above, its phase in degrees below
};

struct FrequencyViewOptions {
    FrequencyView view = FrequencyView::kLevel;
    std::string file_name;      // the circuit file's base name, for the title line
    // Fix the top panel's value axis, each on its own; the other bound then
    // follows the values. Bounds in the wrong order are swapped; on the
    // logarithmic |Zin| axis a bound at or below zero is ignored.
    std::optional<double> ymin;
    std::optional<double> ymax;
};

// True when the view needs the chain quantities (FrequencyRequest::chain).
bool ViewNeedsChain(FrequencyView view);

// True when the view over this analysis is the described level graph.
bool IsDescribedLevelGraph(const FrequencyAnalysis& analysis, FrequencyView view);

// Draws the view; the analysis must hold what the view needs (a missing
// quantity draws an empty panel). In the engineering frame the frequency
// axis increases to the right whichever way the sweep runs; the level axis
// grows downward as in the level graph (attenuation lower), the others
// upward. Values that are not a number break a curve; infinities lie on the
// edge of the panel they grow toward.
void DrawFrequencyView(const FrequencyAnalysis& analysis, const FrequencyViewOptions& options, Canvas& canvas);

}  // namespace vesk
