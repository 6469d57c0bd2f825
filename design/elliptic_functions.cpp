#include "design/elliptic_functions.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace vesk {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kMostSteps = 64;

long double Complement(long double k) { return std::sqrt((1.0L - k) * (1.0L + k)); }

// The arithmetic-geometric mean of 1 and b.
long double MeanWithOne(long double b) {
    long double a = 1.0L;
    for (int i = 0; i < kMostSteps && std::fabs(a - b) > 1e-19L * a; ++i) {
        const long double next = (a + b) / 2.0L;
        b = std::sqrt(a * b);
        a = next;
    }
    return (a + b) / 2.0L;
}

}  // namespace

long double EllipticK(long double k) { return kPi / (2.0L * MeanWithOne(Complement(k))); }

// K(k') / K(k) = M(1, k') / M(1, k): K(k') from k itself keeps the digits
// that k' = sqrt(1 - k^2) would lose for a small k.
long double Nome(long double k) { return std::exp(-kPi * MeanWithOne(Complement(k)) / MeanWithOne(k)); }

long double ModulusOfNome(long double q) {
    // theta2 = 2 sum q^((m + 1/2)^2), theta3 = 1 + 2 sum q^(m^2).
    long double theta2 = 0.0L;
    long double theta3 = 1.0L;
    for (int m = 0; m < kMostSteps; ++m) {
        const long double term2 = std::pow(q, (m + 0.5L) * (m + 0.5L));
        const long double term3 = m > 0 ? std::pow(q, static_cast<long double>(m) * m) : 0.0L;
        theta2 += 2.0L * term2;
        theta3 += 2.0L * term3;
        if (term2 < 1e-22L * theta2 && m > 0) break;
    }
    const long double ratio = theta2 / theta3;
    return ratio * ratio;
}

long double JacobiCd(long double u, long double k) {
    // Abramowitz and Stegun 16.4: the AGM sequence, then back down its
    // amplitudes.
    std::vector<long double> a{1.0L};
    std::vector<long double> c{k};
    long double b = Complement(k);
    while (a.size() < kMostSteps && std::fabs(c.back()) > 1e-21L) {
        const long double next_a = (a.back() + b) / 2.0L;
        c.push_back((a.back() - b) / 2.0L);
        b = std::sqrt(a.back() * b);
        a.push_back(next_a);
    }
    const std::size_t n = a.size() - 1;
    long double phi = std::ldexp(a[n] * u, static_cast<int>(n));
    long double previous = phi;
    for (std::size_t i = n; i >= 1; --i) {
        previous = phi;
        phi = (phi + std::asin(c[i] / a[i] * std::sin(phi))) / 2.0L;
    }
    const long double cn = std::cos(phi);
    const long double dn = n >= 1 ? cn / std::cos(previous - phi) : 1.0L;
    return cn / dn;
}

}  // namespace vesk
