// The ladder's first row over a sweep, for a ladder without losses, at a
// fraction of the general kernel's work: every section's entry is known to
// be real or imaginary, so the products with its zero part are left out.
// Left out, they can change nothing but the sign of a zero (while every
// number stays finite), so each point whose numbers are all finite and
// nonzero is kept, and any other is taken again by the general kernel: the
// results are those of ladder_sweep.h and ladder_chain.h bit for bit.
#pragma once

#include <span>

#include "network/complex.h"
#include "network/ladder_chain.h"
#include "network/ladder_model.h"

namespace vesk {

// a[b] = ComputeLadderA(ladder, frequencies[b]), as ComputeLadderASweep.
// The ladder must have passed FindTypeError.
void LosslessLadderASweep(const Ladder& ladder, std::span<const double> frequencies, std::span<Complex> a);

// rows as ComputeLadderFirstRowSweep gives them. The ladder must have
// passed FindTypeError.
void LosslessLadderFirstRowSweep(const Ladder& ladder, std::span<const double> frequencies,
                                 std::span<FirstRowWithDerivative> rows);

}  // namespace vesk
