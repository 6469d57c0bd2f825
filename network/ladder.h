// Chain matrices of the ladder's sections and the A entry of their product.
#pragma once

#include <optional>

#include "circuit/circuit_description.h"
#include "network/complex.h"

namespace vesk {

// The first row, among rows 0 to element_count - 1, whose type code is not 1..8.
struct TypeError {
    int index = 0;
    int type = 0;
};

// Checks the rows the ladder uses; callers run this once before evaluating.
std::optional<TypeError> FindTypeError(const CircuitDescription& record);

// Matrix of one section at frequency f (Hz). Its type must be valid.
ChainMatrix ComputeElementMatrix(const CircuitElement& element, double f);

// A entry of M0*M1*...*M(n-1) at frequency f (Hz); 1 + j0 for an empty ladder.
// Where a section's impedance or admittance is infinite at a finite f and
// the product would give NaN, A is +inf. The rows used must have passed
// FindTypeError.
Complex ComputeLadderA(const CircuitDescription& record, double f);

// The product's A entry at f as ComputeLadderA returns it: +inf where it is
// NaN because a section is open or shorted at a finite f, else unchanged.
Complex WithOpenOrShortSections(const CircuitDescription& record, double f, Complex product_a);

}  // namespace vesk
