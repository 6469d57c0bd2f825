// Chain matrices of the ladder's sections and the A entry of their product.
#pragma once

#include <optional>

#include "network/complex.h"
#include "network/ladder_model.h"

namespace vesk {

// The first section, from the input side, whose kind is not a known code.
struct TypeError {
    int index = 0;
    int type = 0;
};

// Checks every section; callers run this once before evaluating.
std::optional<TypeError> FindTypeError(const Ladder& ladder);

// Matrix of one section at frequency f (Hz). Its kind must be valid.
ChainMatrix ComputeElementMatrix(const Section& section, double f);

// A entry of M0*M1*...*M(n-1) at frequency f (Hz); 1 + j0 for an empty ladder.
// Where a section's impedance or admittance is infinite at a finite f and
// the product would give NaN, A is +inf. The ladder must have passed
// FindTypeError.
Complex ComputeLadderA(const Ladder& ladder, double f);

// A section's impedance or admittance is infinite at f: an entry of its
// matrix is infinite, or one of its values is (which may give NaN instead).
bool HasOpenOrShortSection(const Ladder& ladder, double f);

// The product's A entry at f as ComputeLadderA returns it: +inf where it is
// NaN because a section is open or shorted at a finite f, else unchanged.
Complex WithOpenOrShortSections(const Ladder& ladder, double f, Complex product_a);

}  // namespace vesk
