// Real polynomials in extended precision, coefficients from the constant
// term up, and the few operations the synthesis needs.
#pragma once

#include <complex>
#include <vector>

namespace vesk {

using Real = long double;
using Polynomial = std::vector<Real>;
using Root = std::complex<Real>;

Polynomial Multiply(const Polynomial& a, const Polynomial& b);
Polynomial Add(const Polynomial& a, const Polynomial& b);
Polynomial Scaled(const Polynomial& a, Real factor);
Real Evaluate(const Polynomial& p, Real x);
// p(q(x)).
Polynomial Compose(const Polynomial& p, const Polynomial& q);
// The antiderivative that is 0 at x = 0.
Polynomial Antiderivative(const Polynomial& p);
// Drops leading coefficients that are exactly zero.
void Trim(Polynomial& p);

// Every root of p (degree at least 1, leading coefficient nonzero), by the
// Aberth-Ehrlich iteration, then polished by Newton's method.
std::vector<Root> Roots(const Polynomial& p);

// c * prod (s - root) with the imaginary parts of the product dropped (the
// roots come in conjugate pairs).
Polynomial FromRoots(const std::vector<Root>& roots, Real c);

}  // namespace vesk
