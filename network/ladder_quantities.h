// Quantities derived from the ladder's chain matrix and its derivative with
// respect to the angular frequency w (ComputeLadderChain).
#pragma once

#include "network/complex.h"

namespace vesk {

// -arg A in radians, in [-pi, pi]: the phase of V2/V1 = 1/A with the output
// open. NaN where A is zero, infinite or NaN.
double PhaseRadians(Complex a);

// Group delay in seconds, Im(A'/A) = -d(phase)/dw, from A and A' = dA/dw.
// A is scaled by a power of two first, so neither |A|^2 nor A' * conj(A) can
// overflow or underflow where the delay itself is representable. NaN where A
// is zero, infinite or NaN.
double GroupDelay(Complex a, Complex da);

// x / y by Smith's method: no intermediate |y|^2, so huge or tiny entries of
// a stop band divide without overflow. A zero y gives an infinite part for
// each nonzero part of x (and 0 for a zero part).
Complex Divide(Complex x, Complex y);

// Input impedance with the output open, A / C, in ohms.
Complex InputImpedance(const ChainMatrix& m);

struct SParameters {
    Complex s11;
    Complex s21;
    Complex s12;
    Complex s22;
};

// The reference impedances of the two ports, in ohms (> 0).
struct Ports {
    double source = 50.0;  // port 1, at the input
    double load = 50.0;    // port 2, at the output

    friend bool operator==(const Ports&, const Ports&) = default;
};

// Scattering parameters with the reference impedance z0 (ohms, > 0) at both
// ports. S12 is S21: every section's determinant is 1, and 2 / delta keeps
// its digits deep in a stop band where 2(AD - BC) / delta would lose them.
SParameters ComputeSParameters(const ChainMatrix& m, double z0);

// The same with a reference impedance of its own at each port (real): the
// entries normalised by a = A*sqrt(Z2/Z1), b = B/sqrt(Z1*Z2),
// c = C*sqrt(Z1*Z2), d = D*sqrt(Z1/Z2) and taken as with z0 = 1. Equal
// ports give ComputeSParameters(m, z0) bit for bit.
SParameters ComputeSParameters(const ChainMatrix& m, const Ports& ports);

// The input impedance with the load impedance at the output,
// (A*Z2 + B) / (C*Z2 + D), in ohms.
Complex LoadedInputImpedance(const ChainMatrix& m, double load);

}  // namespace vesk
