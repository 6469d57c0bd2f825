// The entries of sections with a finite Q (lossy_sections.h) as series for
// the limits at 0 Hz and at the points where another section is open or
// shorted (section_expansions.h): the lossy model's own limits, not those of
// the ideal parts. A loss makes the 0 Hz pole of a shunt L or series C with
// a constant Q complex, leaves a finite entry where the loss is fixed at a
// frequency, and keeps a tank or branch finite at its lossless resonance.
#pragma once

#include "network/ladder_model.h"
#include "network/limit_series.h"
#include "network/section_expansions.h"

namespace vesk {

// The entry of a section with a lossy L1 or C1 (HasLoss) at w + step*t.
LimitSeries ExpandLossyEntry(const Section& section, const ExpansionPoint& at, int terms);

}  // namespace vesk
