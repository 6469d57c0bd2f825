// Sections made from their values for the tests of the network, and an L-C
// pair whose formula gives an infinite entry exactly at its resonance.
#pragma once

#include <cmath>

#include "network/element_type.h"
#include "network/ladder_model.h"
#include "network/two_pi.h"

namespace vesk::test_sections {

inline Section Part(ElementType kind, double R, double L1 = 0.0, double C1 = 0.0, Loss L1_loss = {},
                    Loss C1_loss = {}) {
    Section s;
    s.kind = kind;
    s.R = R;
    s.L1 = L1;
    s.C1 = C1;
    s.L1_loss = L1_loss;
    s.C1_loss = C1_loss;
    return s;
}

// L1 = 1 uH, C1 = 1 nF resonate at a frequency (about 5.03 MHz) where the
// pair's formula gives d = 0 exactly, so the entry is infinite there.
inline constexpr double kPairL = 1e-6;
inline constexpr double kPairC = 1e-9;
inline const double kResonance = 1.0 / (TwoPi * std::sqrt(kPairL * kPairC));

}  // namespace vesk::test_sections
