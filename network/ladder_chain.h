// The whole ladder's chain matrix and its derivative with respect to the
// angular frequency, for the quantities that need more than the A entry
// (phase, group delay, input impedance, S-parameters).
#pragma once

#include <span>

#include "network/complex.h"
#include "network/ladder_model.h"

namespace vesk {

// M0*M1*...*M(n-1) at one frequency, and d/dw of it with w = f*TwoPi.
struct ChainWithDerivative {
    ChainMatrix value;
    ChainMatrix derivative;
};

// d/dw of ComputeElementMatrix(section, f), in closed form: A and D are 0,
// and the entry that the section sets (B in the series arm, C in the shunt
// arm) is differentiated. At f = 0 types 5 to 8 have fixed matrices, so
// their derivative is 0 there. The kind must be valid.
ChainMatrix ComputeElementDerivative(const Section& section, double f);

// The ladder's matrix, multiplied in the same order as ComputeLadderA so that
// its A entry is that function's result bit for bit (its open or short
// section rule included); B, C and D come from the same product. The
// derivative follows the product rule d(P*M) = dP*M + P*dM, section by
// section. An empty ladder gives the identity and a zero derivative. The
// ladder must have passed FindTypeError.
ChainWithDerivative ComputeLadderChain(const Ladder& ladder, double f);

// The first rows of the ladder's matrix and of its derivative: A and B, A'
// and B'.
struct FirstRowWithDerivative {
    Complex A;
    Complex B;
    Complex dA;  // d/dw
    Complex dB;
};

// rows[b] holds the first rows of ComputeLadderChain(ladder, frequencies[b])
// bit for bit, at about half the work of ComputeLadderChainSweep, for what
// reads A and A' only. rows.size() == frequencies.size().
void ComputeLadderFirstRowSweep(const Ladder& ladder, std::span<const double> frequencies,
                                std::span<FirstRowWithDerivative> rows);

// chains[b] = ComputeLadderChain(ladder, frequencies[b]), the sections taken
// one after the other over blocks of frequencies (ladder_kernel.h).
// chains.size() == frequencies.size().
void ComputeLadderChainSweep(const Ladder& ladder, std::span<const double> frequencies,
                             std::span<ChainWithDerivative> chains);

}  // namespace vesk
