// The frequency sweep and the level in decibels that the frequency graph and
// its CSV export share.
#pragma once

#include "circuit/circuit_description.h"

namespace vesk {

// The sweep has steps b = 0..kSweepSteps, from f_min to f_max.
inline constexpr int kSweepSteps = 1000;

// ((f_max - f_min) / 1000.0) * b + f_min, in that order.
double SweepFrequency(const CircuitDescription& record, int step);

// 20*log10(sqrt(A.im^2 + A.re^2)) - gain_hosei with A the ladder's A entry at
// f. The element types must have been checked.
double LevelDb(const CircuitDescription& record, double f);

}  // namespace vesk
