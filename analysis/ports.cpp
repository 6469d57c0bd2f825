#include "analysis/ports.h"

#include "network/ladder_quantities.h"

namespace vesk {

Complex InputReflection(const ChainMatrix& chain, const Ports& ports) {
    return ComputeSParameters(chain, ports.z0).s11;
}

}  // namespace vesk
