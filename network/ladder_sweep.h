// The ladder's A entry over a whole sweep at once.
#pragma once

#include <span>

#include "network/complex.h"
#include "network/ladder_model.h"

namespace vesk {

// a[b] = ComputeLadderA(ladder, frequencies[b]), open or short sections
// included, the sections taken one after the other over blocks of
// frequencies (ladder_kernel.h). The ladder must have passed FindTypeError;
// a.size() == frequencies.size().
void ComputeLadderASweep(const Ladder& ladder, std::span<const double> frequencies, std::span<Complex> a);

}  // namespace vesk
