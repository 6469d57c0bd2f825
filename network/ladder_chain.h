// The whole ladder's chain matrix and its derivative with respect to the
// angular frequency, for the quantities that need more than the A entry
// (phase, group delay, input impedance, S-parameters).
#pragma once

#include <span>

#include "circuit/circuit_description.h"
#include "network/complex.h"

namespace vesk {

// M0*M1*...*M(n-1) at one frequency, and d/dw of it with w = f*TwoPi.
struct ChainWithDerivative {
    ChainMatrix value;
    ChainMatrix derivative;
};

// d/dw of ComputeElementMatrix(element, f), in closed form: A and D are 0,
// and the entry that the section sets (B in the series arm, C in the shunt
// arm) is differentiated. At f = 0 types 5 to 8 have fixed matrices, so
// their derivative is 0 there. The type must be valid.
ChainMatrix ComputeElementDerivative(const CircuitElement& element, double f);

// The ladder's matrix, multiplied in the same order as ComputeLadderA so that
// its A entry is that function's result bit for bit (its open or short
// section rule included); B, C and D come from the same product. The
// derivative follows the product rule d(P*M) = dP*M + P*dM, section by
// section. An empty ladder gives the identity and a zero derivative. The rows
// used must have passed FindTypeError.
ChainWithDerivative ComputeLadderChain(const CircuitDescription& record, double f);

// chains[b] = ComputeLadderChain(record, frequencies[b]) bit for bit, the
// sections taken one after the other over blocks of frequencies (as
// ComputeLadderASweep does for A). chains.size() == frequencies.size().
void ComputeLadderChainSweep(const CircuitDescription& record, std::span<const double> frequencies,
                             std::span<ChainWithDerivative> chains);

}  // namespace vesk
