// Darlington's synthesis of a low-pass ladder from its response. With
// |H(jx)|^2 = P(x^2) / A(x^2) and the gain K of unequal ends, the reflection
// rho = -N/D has D(s)D(-s) = A(-s^2) (D with its roots in the left
// half-plane) and N(s)N(-s) = A(-s^2) - K P(-s^2). The input immittance
// (D + N) / (D - N) is then taken apart from the source side: for an
// all-pole response as a continued fraction about infinity, g1, g2, ...;
// with transmission zeros, each zero by a partial removal of a plain branch
// that leaves the rest with a zero there, then the resonant branch that
// makes it.
#pragma once

#include "design/design_request.h"
#include "design/elliptic_response.h"
#include "design/polynomial.h"
#include "design/prototype.h"

namespace vesk {

// |H(jx)|^2 = 1 / (1 + E(x^2)); `loss` holds E's coefficients in x^2 from
// the constant (0) up; its degree is the order. The reflection zeros lie in
// the left half-plane, or, for an odd order whose load lies on the other
// side of the source than that placement gives for this first branch, in
// the right half-plane.
Prototype SynthesiseAllPole(const Polynomial& loss, long double load_ratio, FirstBranch first);

// The elliptic ladder of an odd order: plain branches at the odd places,
// resonant ones at the even places, each holding one transmission zero.
Prototype SynthesiseElliptic(const EllipticParameters& parameters, long double load_ratio, FirstBranch first);

}  // namespace vesk
