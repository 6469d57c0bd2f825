// Darlington's synthesis of an all-pole low-pass ladder from its response:
// with |H(jx)|^2 = 1 / (1 + E(x^2)) and the gain K of unequal ends, the
// reflection rho = -N/D has D(s)D(-s) = 1 + E(-s^2) (D with its roots in the
// left half-plane) and N(s)N(-s) = 1 - K + E(-s^2); the input immittance
// (D + N) / (D - N), expanded as a continued fraction about infinity, gives
// g1, g2, ... one after the other.
#pragma once

#include "design/design_request.h"
#include "design/polynomial.h"
#include "design/prototype.h"

namespace vesk {

// `loss` holds E's coefficients in x^2 from the constant (0) up; its degree
// is the order. The reflection zeros lie in the left half-plane, or, for
// an odd order whose load lies on the other side of the source than that
// placement gives for this first branch, in the right half-plane.
Prototype SynthesiseAllPole(const Polynomial& loss, long double load_ratio, FirstBranch first);

}  // namespace vesk
