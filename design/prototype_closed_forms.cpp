// Butterworth and Chebyshev prototypes by the classic closed forms for
// unequal terminations (Takahasi's recursion): with a_k = sin((2k-1)pi/2n),
//   g1 = 2 a_1 / (s - t),
//   g_k g_(k+1) = 4 a_k a_(k+1) / (s^2 + t^2 + sin^2(k pi/n) - 2 s t cos(k pi/n)),
// where for Chebyshev s = sinh(asinh(1/eps)/n) and t = sinh(asinh(d/eps)/n),
// d the signed reflection at the response's maximum, and for Butterworth the
// sin^2 term drops, s = 1 and t = d^(1/n).
#include <cassert>
#include <cmath>
#include <numbers>

#include "design/prototype.h"

namespace vesk {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// The real n-th root keeping the sign (odd n), or of a nonnegative value.
long double SignedRoot(long double value, int n) {
    const long double root = std::pow(std::fabs(value), 1.0L / n);
    return value < 0.0L ? -root : root;
}

std::vector<long double> Recursion(int n, long double s, long double t, bool with_sine_term) {
    const auto a = [n](int k) { return std::sin((2 * k - 1) * kPi / (2 * n)); };
    std::vector<long double> g(static_cast<std::size_t>(n));
    g[0] = 2.0L * a(1) / (s - t);
    for (int k = 1; k < n; ++k) {
        const long double angle = k * kPi / n;
        const long double sine = with_sine_term ? std::sin(angle) : 0.0L;
        const long double denominator = s * s + t * t + sine * sine - 2.0L * s * t * std::cos(angle);
        g[static_cast<std::size_t>(k)] = 4.0L * a(k) * a(k + 1) / (denominator * g[static_cast<std::size_t>(k - 1)]);
    }
    return g;
}

long double ChebyshevEpsilon(double ripple_db) {
    return std::sqrt(std::expm1(static_cast<long double>(ripple_db) * std::log(10.0L) / 10.0L));
}

}  // namespace

long double MatchedGain(long double load_ratio) {
    return 4.0L * load_ratio / ((1.0L + load_ratio) * (1.0L + load_ratio));
}

long double SignedReflection(long double load_ratio, FirstBranch first) {
    const long double r = first == FirstBranch::kShunt ? load_ratio : 1.0L / load_ratio;
    return (1.0L - r) / (1.0L + r);
}

Prototype ButterworthPrototype(int order, long double load_ratio, FirstBranch first) {
    const long double d = SignedReflection(load_ratio, first);
    assert(order % 2 == 1 || d >= 0.0L);
    return {Recursion(order, 1.0L, SignedRoot(d, order), false), load_ratio, MatchedGain(load_ratio), {}, {}};
}

long double EvenChebyshevLoadRatio(double ripple_db, FirstBranch first) {
    const long double quarter_beta = std::asinh(1.0L / ChebyshevEpsilon(ripple_db)) / 2.0L;
    const long double tanh2 = std::tanh(quarter_beta) * std::tanh(quarter_beta);
    return first == FirstBranch::kShunt ? tanh2 : 1.0L / tanh2;
}

Prototype ChebyshevPrototype(int order, double ripple_db, long double load_ratio, FirstBranch first) {
    const long double eps = ChebyshevEpsilon(ripple_db);
    const long double s = std::sinh(std::asinh(1.0L / eps) / order);
    if (order % 2 == 0) {
        // The response touches full transmission inside the passband, where
        // the load takes all the power: no mismatch is left to place.
        return {Recursion(order, s, 0.0L, true), load_ratio, 1.0L, {}, {}};
    }
    const long double d = SignedReflection(load_ratio, first);
    const long double t = std::sinh(std::asinh(d / eps) / order);
    return {Recursion(order, s, t, true), load_ratio, MatchedGain(load_ratio), {}, {}};
}

}  // namespace vesk
