// Where the ports of the two-port sit, for the quantities that need them
// (return loss, VSWR): the one place that chooses them.
#pragma once

#include "network/complex.h"

namespace vesk {

struct Ports {
    double z0 = 50.0;  // ohms, the reference impedance at both ports
};

// S11 of the whole ladder's chain matrix between the ports.
Complex InputReflection(const ChainMatrix& chain, const Ports& ports);

}  // namespace vesk
