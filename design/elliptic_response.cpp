/*
 * Works out an odd-order elliptic low-pass from its ripple and stopband attenuation. Epsilon comes
 * from the ripple and the discrimination from both ripple and attenuation. The degree equation,
 * taken through the nomes, then gives the selectivity, from which the zeros of R and its scale
 * follow. R reads selectivity, r_zeros and scale, so EllipticDesign sets scale last.
 * EllipticStopbandDb runs the degree equation the other way.
 */
#include "design/elliptic_response.h"

#include <algorithm>
#include <cmath>

#include "design/elliptic_functions.h"

namespace vesk {
namespace {

long double Epsilon(double ripple_db) {
    // sqrt(10^(ripple/10) - 1), with expm1 keeping precision for small ripples; 0 dB gives 0.
    return std::sqrt(std::expm1(static_cast<long double>(ripple_db) * std::log(10.0L) / 10.0L));
}

long double Discrimination(long double epsilon, double attenuation_db) {
    return epsilon / std::sqrt(std::expm1(static_cast<long double>(attenuation_db) * std::log(10.0L) / 10.0L));
}

}  // namespace

std::vector<long double> EllipticParameters::TransmissionZeros() const {
    std::vector<long double> zeros;
    for (const long double z : r_zeros) zeros.push_back(1.0L / (selectivity * z));
    std::sort(zeros.begin(), zeros.end());
    return zeros;
}

long double EllipticParameters::R(long double x) const {
    long double r = scale * x;
    // Each factor vanishes at x = ±z_i and has its pole at x = 1/(k z_i).
    for (const long double z : r_zeros) r *= (x * x - z * z) / (1.0L - selectivity * selectivity * z * z * x * x);
    return r;
}

EllipticParameters EllipticDesign(int order, double ripple_db, double attenuation_db) {
    EllipticParameters p;
    p.order = order;
    p.epsilon = Epsilon(ripple_db);
    const long double k1 = Discrimination(p.epsilon, attenuation_db);
    p.selectivity = ModulusOfNome(std::pow(Nome(k1), 1.0L / order));
    const long double quarter_period = EllipticK(p.selectivity);
    // One zero for each i with 2i < order: order 3 gives one, order 5 gives two, order 1 none; the
    // leading x supplies the odd zero at 0.
    for (int i = 1; 2 * i < order; ++i) {
        p.r_zeros.push_back(JacobiCd((2 * i - 1) * quarter_period / order, p.selectivity));
    }
    // scale is still 1 here, so R(1) is the bare product and its reciprocal makes R(1) = 1.
    p.scale = 1.0L / p.R(1.0L);
    return p;
}

long double EllipticStopbandDb(int order, double ripple_db, long double selectivity) {
    const long double epsilon = Epsilon(ripple_db);
    // k1 from q(k)^n; from x = 1/k on, |R| >= 1/k1, giving 10 log10(1 + eps^2/k1^2).
    const long double k1 = ModulusOfNome(std::pow(Nome(selectivity), static_cast<long double>(order)));
    return 10.0L * std::log10(1.0L + epsilon * epsilon / (k1 * k1));
}

}  // namespace vesk
