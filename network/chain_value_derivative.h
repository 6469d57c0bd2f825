// The ladder's chain matrix differentiated with respect to one component
// value, exactly: the product rule over the sections, with the varied
// section's entry differentiated with respect to its R, L1 or C1. The mixed
// derivative d2/(dw dx) comes along for the group delay.
#pragma once

#include <cstddef>

#include "network/complex.h"
#include "network/ladder_model.h"

namespace vesk {

// The ladder's matrix at one frequency and its derivatives with respect to
// the angular frequency w = f*TwoPi and the value x.
struct ChainByValue {
    ChainMatrix value;
    ChainMatrix by_w;          // dM/dw
    ChainMatrix by_x;          // dM/dx
    ChainMatrix by_w_and_x;    // d2M/(dw dx)
};

// The derivatives of ladder.sections[section].*x at frequency f > 0, the
// losses included. The ladder must have passed FindTypeError. Where an entry
// is open or short (a tank at resonance), the results are not finite.
ChainByValue ComputeChainByValue(const Ladder& ladder, double f, std::size_t section, double Section::*x);

}  // namespace vesk
