// The ladder's A entry over a whole sweep at once.
#pragma once

#include <span>

#include "circuit/circuit_description.h"
#include "network/complex.h"

namespace vesk {

// a[b] = ComputeLadderA(record, frequencies[b]) bit for bit, open or short
// sections included. The sections are taken one after the other over a block
// of frequencies, so that the compiler can run several frequencies side by
// side; every frequency sees exactly the operations of ComputeLadderA. The
// rows used must have passed FindTypeError; a.size() == frequencies.size().
void ComputeLadderASweep(const CircuitDescription& record, std::span<const double> frequencies,
                         std::span<Complex> a);

}  // namespace vesk
