// The sweep's ends after a turn of the mouse wheel or a drag over the
// frequency axis: zoomed about the pointer or shifted, in the axis's own
// scale (linear, or logarithmic for a log sweep), so that the sweep is
// analysed again at full resolution over what the user now looks at.
#pragma once

#include "analysis/frequency_sweep.h"

namespace vesk {

// Zoomed by `factor` (below 1 narrows) about the point at `fraction` of the
// axis (0 at its low end, 1 at its high end). A downward sweep stays downward.
SweepEnds ZoomEnds(SweepEnds ends, SweepScale scale, double fraction, double factor);

// Shifted by `fraction` of the axis's width toward higher frequencies.
SweepEnds PanEnds(SweepEnds ends, SweepScale scale, double fraction);

}  // namespace vesk
