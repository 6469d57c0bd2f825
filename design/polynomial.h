// Real polynomials in quadruple precision (GCC's __float128 with
// libquadmath), coefficients from the constant term up, and the few
// operations the synthesis needs. The continued fraction of a ladder and the
// roots it starts from amplify rounding about tenfold per order: at order
// 12 long double's 64-bit mantissa keeps too few digits, __float128's 113
// keep more than the double results need.
#pragma once

#include <vector>

namespace vesk {

__extension__ typedef __float128 Real;
using Polynomial = std::vector<Real>;

// The little complex arithmetic the roots need (std::complex is not made
// for __float128).
struct Root {
    Real re = 0;
    Real im = 0;
};

inline Root operator+(Root a, Root b) { return {a.re + b.re, a.im + b.im}; }
inline Root operator-(Root a, Root b) { return {a.re - b.re, a.im - b.im}; }
inline Root operator*(Root a, Root b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline Root operator/(Root a, Root b) {
    const Real scale = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / scale, (a.im * b.re - a.re * b.im) / scale};
}

Real SquareRoot(Real x);
Real Magnitude(Root z);
// The principal square root, its real part at least 0.
Root SquareRoot(Root z);

Polynomial Multiply(const Polynomial& a, const Polynomial& b);
Polynomial Add(const Polynomial& a, const Polynomial& b);
Polynomial Scaled(const Polynomial& a, Real factor);
Real Evaluate(const Polynomial& p, Real x);
// p(q(x)).
Polynomial Compose(const Polynomial& p, const Polynomial& q);
// The antiderivative that is 0 at x = 0.
Polynomial Antiderivative(const Polynomial& p);

// Every root of p (degree at least 1, leading coefficient nonzero), by the
// Aberth-Ehrlich iteration, then polished by Newton's method.
std::vector<Root> Roots(const Polynomial& p);

// c * prod (s - root) with the imaginary parts of the product dropped (the
// roots come in conjugate pairs).
Polynomial FromRoots(const std::vector<Root>& roots, Real c);

}  // namespace vesk
