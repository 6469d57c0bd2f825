// Where the ports of the two-port sit, for the quantities that need them
// (return loss, VSWR): the one place that chooses them.
#pragma once

#include "network/complex.h"
#include "network/ladder_quantities.h"

namespace vesk {

// S11 of the ladder's chain matrix between the ports.
Complex InputReflection(const ChainMatrix& chain, const Ports& ports);

}  // namespace vesk
