// The ratio quantities at the points where the ordinary product gives NaN,
// infinities or the fixed 0 Hz entries: an ideal open or short (a shunt R
// of 0, a series R of inf, ...), a tank or branch at resonance, and 0 Hz
// with a tank, branch, shunt L or series C. There they take their exact
// limits: the chain product is carried as series in the scale d of the ideal
// elements and the distance t above the point (limit_series.h,
// section_expansions.h), beside a power of two that keeps it in range, and
// each part of each ratio is the limit of its series, d first, then t -> 0+. An infinite limit is +-inf; a part that
// is infinite on both sides of a resonance takes its sign from above, the
// side on which the section's own entry is infinite at exact resonance.
//
// The level and the waveform keep the described values; only the chain's
// entries, the input impedance, the S-parameters and the delay are mended.
#pragma once

#include "network/complex.h"
#include "network/ladder_model.h"
#include "network/ladder_quantities.h"

namespace vesk {

// f is 0 Hz (whose values are the limits as f -> 0+), or finite with a
// section whose entry is infinite or undefined there.
bool IsLimitPoint(const Ladder& ladder, double f);

// The chain's values at one frequency as the ordinary product gives them.
struct ChainQuantities {
    ChainMatrix chain;
    Complex input_impedance;
    double group_delay = 0.0;
};

// At a limit point, replaces every entry that is wrong there by its limit:
// an entry with a part that is not finite, every entry at 0 Hz where a
// shunt L or series C holds its fixed value, and the delay at 0 Hz where a
// section's derivative is fixed. Elsewhere leaves `values` as they are. A
// limit that no number of series terms decides is NaN.
void MendAtLimitPoint(const Ladder& ladder, double f, ChainQuantities& values);

// ComputeSParameters(chain, z0) (or between unequal ports), mended at a
// limit point as the chain is.
SParameters SParametersAt(const Ladder& ladder, double f, const ChainMatrix& chain, double z0);
SParameters SParametersAt(const Ladder& ladder, double f, const ChainMatrix& chain, const Ports& ports);

// The limits themselves, for every entry, at any finite f.
ChainQuantities ComputeChainLimits(const Ladder& ladder, double f);
SParameters ComputeSParameterLimits(const Ladder& ladder, double f, double z0);

}  // namespace vesk
