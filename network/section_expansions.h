// Each kind of section's entry (section_kinds.h) as a Laurent series in t,
// the distance above the angular frequency w in units of `step`
// (w' = w + step*t), for the limits at a point where an entry is infinite
// or undefined. The step is |w| (1 rad/s at 0 Hz), so that the series of
// 1/w' has coefficients of one size, however small or large w is.
//
// A frequency pole (0 Hz for a series C or shunt L, a tank or branch at
// resonance) is an order -1 in t. An ideal element, an entry infinite at
// every frequency (a shunt R of 0, a series R of inf, a series C of 0, a
// shunt L of 0, an infinite C or L in the entry's numerator), is 1/d
// (limit_series.h) with the sign of the entry's infinite part as its
// formula gives it. A section with a finite Q takes the expansion of its
// lossy entry (lossy_expansions.h).
#pragma once

#include "network/ladder_model.h"
#include "network/limit_series.h"

namespace vesk {

struct ExpansionPoint {
    double w;
    double step;
};

ExpansionPoint ExpansionPointAt(double w);

// The entry of the section at w + step*t; `terms` coefficients are enough
// for the caller. The kind must be valid.
LimitSeries ExpandSectionEntry(const Section& section, const ExpansionPoint& at, int terms);

}  // namespace vesk
