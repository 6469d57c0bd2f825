// Jacobi's elliptic functions and integrals of a real argument, and the
// nome, as the elliptic filter's degree equation and zeros need them.
// Computed by the arithmetic-geometric mean in extended precision.
#pragma once

namespace vesk {

// The complete elliptic integral of the first kind, K(k), 0 <= k < 1.
long double EllipticK(long double k);

// The nome q = exp(-pi K(k') / K(k)), k' = sqrt(1 - k^2).
long double Nome(long double k);

// The modulus k whose nome is q (0 < q < 1), from Jacobi's theta functions:
// k = (theta2(q) / theta3(q))^2.
long double ModulusOfNome(long double q);

// cd(u, k) = cn(u, k) / dn(u, k) for real u.
long double JacobiCd(long double u, long double k);

}  // namespace vesk
