// The elliptic (Cauer) low-pass: |H(jx)|^2 = 1 / (1 + eps^2 R_n(x)^2) with
// the elliptic rational function R_n(x) = c x prod (x^2 - z_i^2) /
// (1 - k^2 z_i^2 x^2), z_i = cd((2i - 1) K / n, k) for an odd n; R_n(1) = 1,
// and from x = 1/k on |R_n| >= 1/k1. The selectivity k and the
// discrimination k1 = eps / sqrt(10^(A/10) - 1) meet in the degree
// equation, q(k)^n = q(k1) in their nomes.
#pragma once

#include <optional>
#include <vector>

namespace vesk {

struct EllipticParameters {
    int order = 3;
    long double epsilon = 0.0L;
    long double selectivity = 0.0L;    // k: the stopband edge is at x = 1/k
    std::vector<long double> r_zeros;  // z_i, 0 < z_i < 1
    long double scale = 1.0L;          // c
    // The transmission zeros 1/(k z_i), rad/s of the prototype, rising.
    std::vector<long double> TransmissionZeros() const;
    long double R(long double x) const;
};

// The design of this odd order whose stopband reaches exactly
// `attenuation_db` (the stopband edge where the order puts it).
EllipticParameters EllipticDesign(int order, double ripple_db, double attenuation_db);

// The attenuation an odd order reaches from x = 1/selectivity on.
long double EllipticStopbandDb(int order, double ripple_db, long double selectivity);

}  // namespace vesk
