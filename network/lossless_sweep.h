// The ladder's A entry and group delay over a grid that is swept over and
// over (a yield's runs), for ladders without losses, at a fraction of the
// general kernel's work: the grid's angular frequencies are worked out once,
// every section's entry is known to be real or imaginary, so the products
// with its zero part are left out, and the loops are compiled for the vector
// units the processor has (vector_clones.h). Left out, the products can
// change nothing but the sign of a zero (while every number stays finite),
// so each point whose numbers are all finite and nonzero is kept, and any
// other is taken again by the general kernel: the results are those of
// ladder_sweep.h, ladder_chain.h and GroupDelay bit for bit.
#pragma once

#include <span>
#include <vector>

#include "network/complex.h"
#include "network/ladder_model.h"
#include "network/lossy_sections.h"

namespace vesk {

// A grid's frequencies and their Omega, one array per number.
class OmegaGrid {
public:
    explicit OmegaGrid(std::span<const double> frequencies);

    std::span<const double> frequencies() const { return frequencies_; }
    std::size_t size() const { return frequencies_.size(); }
    Omega At(std::size_t b) const { return {w_[b], inverse_[b], at_dc_[b] != 0}; }

private:
    std::vector<double> frequencies_;
    std::vector<double> w_;
    std::vector<double> inverse_;
    std::vector<unsigned char> at_dc_;
};

// a[b] = ComputeLadderA(ladder, f_b), as ComputeLadderASweep. The ladder
// must have passed FindTypeError.
void LosslessLadderASweep(const Ladder& ladder, const OmegaGrid& grid, std::span<Complex> a);

// a[b] as above, and delays[b] = GroupDelay(A, A') of the first row that
// ComputeLadderFirstRowSweep gives at f_b. The ladder must have passed
// FindTypeError.
void LosslessLadderDelaySweep(const Ladder& ladder, const OmegaGrid& grid, std::span<Complex> a,
                              std::span<double> delays);

}  // namespace vesk
