/*
 * Gives the input reflection as the s11 of ComputeSParameters at the given ports.
 */
#include "analysis/ports.h"

namespace vesk {

Complex InputReflection(const ChainMatrix& chain, const Ports& ports) { return ComputeSParameters(chain, ports).s11; }

}  // namespace vesk
