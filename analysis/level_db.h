// The level of the frequency characteristic: 20*log10|A| - gain_hosei.
#pragma once

#include "network/complex.h"

namespace vesk {

// 20*log10(sqrt(A.im^2 + A.re^2)) - gain_hosei, in that order, wherever the
// sum of squares is a finite non-zero number, and also where A is 0 (-inf),
// infinite (+inf) or NaN. Where both parts are finite and not both 0 but the
// sum overflows to inf or underflows to 0, |A| is still a finite non-zero
// number: its level is then taken with A scaled by a power of two, within a
// few units in the last place of the true level.
double LevelDb(Complex a, double gain_hosei);

}  // namespace vesk
