#include "design/all_pole_losses.h"

#include <cassert>

namespace vesk {
namespace {

// E(x^2) with 1 + E(x^2) = P(jx) P(-jx) / P(0)^2 for a real polynomial P.
Polynomial LossOf(const Polynomial& p) {
    Polynomial mirrored = p;
    for (std::size_t k = 1; k < mirrored.size(); k += 2) mirrored[k] = -mirrored[k];
    const Polynomial product = Multiply(p, mirrored);  // even in s
    Polynomial loss(p.size(), 0.0L);
    for (std::size_t k = 0; k < loss.size(); ++k) {
        // s^2k = (-x^2)^k
        loss[k] = (k % 2 == 0 ? 1 : -1) * product[2 * k] / (p[0] * p[0]);
    }
    loss[0] = 0;
    return loss;
}

// E(x^2 * scale).
Polynomial Stretched(Polynomial loss, Real scale) {
    Real power = 1;
    for (Real& c : loss) {
        c *= power;
        power *= scale;
    }
    return loss;
}

// The w > 0 where the increasing E reaches 1.
Real HalfPowerPoint(const Polynomial& loss) {
    Real low = 0;
    Real high = 1;
    while (Evaluate(loss, high) < 1) high *= 2;
    for (int step = 0; step < 200; ++step) {
        const Real middle = (low + high) / 2;
        if (middle == low || middle == high) break;
        (Evaluate(loss, middle) < 1 ? low : high) = middle;
    }
    return (low + high) / 2;
}

// Legendre polynomial P_i as coefficients in x.
Polynomial Legendre(int i) {
    Polynomial previous{1};
    Polynomial current{0, 1};
    if (i == 0) return previous;
    for (int k = 1; k < i; ++k) {
        const Real up = k + 1;
        Polynomial next = Add(Scaled(Multiply(Polynomial{0, 1}, current), (2 * k + 1) / up), Scaled(previous, -k / up));
        previous = std::move(current);
        current = std::move(next);
    }
    return current;
}

}  // namespace

Polynomial BesselLoss(int order) {
    assert(order >= 1);
    // theta_n(s) = sum a_k s^k, a_n = 1, a_(k-1) = a_k (2n - k + 1) k / (2 (n - k + 1)):
    // whole numbers, exact in quadruple precision up to order 12 and beyond.
    const int n = order;
    Polynomial theta(static_cast<std::size_t>(n + 1));
    theta[static_cast<std::size_t>(n)] = 1;
    for (int k = n; k >= 1; --k) {
        theta[static_cast<std::size_t>(k - 1)] =
            theta[static_cast<std::size_t>(k)] * Real((2 * n - k + 1) * k) / Real(2 * (n - k + 1));
    }
    const Polynomial loss = LossOf(theta);
    return Stretched(loss, HalfPowerPoint(loss));
}

Polynomial LegendreLoss(int order) {
    assert(order >= 1);
    // Papoulis: for n = 2k + 1, L(w) = integral from -1 to 2w - 1 of S(x)^2,
    // S = sum over i = 0..k of (2i + 1) P_i; for n = 2k + 2 the integrand is
    // (x + 1) S(x)^2 with S summed over the i of k's parity only. Written in
    // y = x + 1 the integral runs from 0 to 2w, so E(0) = 0 holds exactly
    // (and, for even n, so does the missing w term); then E(1) = 1 scales.
    const bool odd = order % 2 == 1;
    const int k = odd ? (order - 1) / 2 : (order - 2) / 2;
    const Polynomial x_of_y{-1, 1};
    Polynomial sum;
    for (int i = 0; i <= k; ++i) {
        if (!odd && (i % 2) != (k % 2)) continue;
        sum = Add(sum, Scaled(Compose(Legendre(i), x_of_y), 2 * i + 1));
    }
    Polynomial integrand = Multiply(sum, sum);
    if (!odd) integrand = Multiply(integrand, Polynomial{0, 1});
    const Polynomial integral = Antiderivative(integrand);  // in y, 0 at y = 0
    Polynomial loss = Stretched(integral, 2);            // y = 2w
    return Scaled(loss, 1 / Evaluate(loss, 1));
}

}  // namespace vesk
