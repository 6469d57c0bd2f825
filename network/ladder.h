// Chain matrices of the ladder's sections and the A entry of their product.
#pragma once

#include <optional>
#include <string>

#include "circuit/circuit_description.h"
#include "network/complex.h"

namespace vesk {

// The first row, among rows 0 to element_count - 1, whose type code is not 1..8.
struct TypeError {
    int index = 0;
    int type = 0;
    std::string Message() const;  // "type error i=%d type=%d"
};

// Checks the rows the ladder uses; callers run this once before evaluating.
std::optional<TypeError> FindTypeError(const CircuitDescription& record);

// Matrix of the section in row `index` at frequency f (Hz). The row's type
// must be valid; the index is not compared with element_count.
ChainMatrix ComputeElementMatrix(const CircuitDescription& record, int index, double f);

// A entry of M0*M1*...*M(n-1) at frequency f (Hz); 1 + j0 for an empty ladder.
// The rows used must have passed FindTypeError.
Complex ComputeLadderA(const CircuitDescription& record, double f);

}  // namespace vesk
