// Ladders whose responses the limit-line tests know in closed form or by
// construction.
#pragma once

#include <cmath>
#include <numbers>

#include "network/ladder_model.h"
#include "network/two_pi.h"

namespace vesk::testing {

inline Section MakeSection(ElementType kind, double r, double l1, double c1) {
    Section s;
    s.kind = kind;
    s.R = r;
    s.L1 = l1;
    s.C1 = c1;
    return s;
}

// A fifth-order 0.5 dB Chebyshev LC low-pass between 50 ohm ends with a
// 1 kHz ripple band: five ripple peaks in the passband, the level falling
// monotonically above it.
inline Ladder ChebyshevLowPass() {
    constexpr double kR = 50.0;
    constexpr double kW = 1000.0 * TwoPi;
    const double g[] = {1.7058, 1.2296, 2.5408, 1.2296, 1.7058};
    Ladder ladder;
    ladder.sections.push_back(MakeSection(SeriesResistor, kR, 0.0, 0.0));
    for (int k = 0; k < 5; ++k) {
        ladder.sections.push_back(k % 2 == 0 ? MakeSection(ShuntCapacitor, 0.0, 0.0, g[k] / (kR * kW))
                                             : MakeSection(SeriesInductor, 0.0, g[k] * kR / kW, 0.0));
    }
    ladder.sections.push_back(MakeSection(ShuntResistor, kR, 0.0, 0.0));
    return ladder;
}

// A first-order RC low-pass, output open: A = 1 + j w R C, whose level is
// 10*log10(1 + (w R C)^2) dB.
inline Ladder RcLowPass(double r, double c) {
    return {{MakeSection(SeriesResistor, r, 0.0, 0.0), MakeSection(ShuntCapacitor, 0.0, 0.0, c)}};
}

// A 50 ohm source, a shunt series L-C branch that shorts the output at
// 1 / (2 pi sqrt(L C)) (a transmission zero: the level there is infinite),
// and a 50 ohm load.
inline Ladder NotchAt(double l, double c) {
    return {{MakeSection(SeriesResistor, 50.0, 0.0, 0.0), MakeSection(ShuntSeriesLC, 0.0, l, c),
             MakeSection(ShuntResistor, 50.0, 0.0, 0.0)}};
}

}  // namespace vesk::testing
