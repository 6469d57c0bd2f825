/*
 * Real polynomial arithmetic in quadruple precision through libquadmath, on coefficient vectors
 * ordered from the constant term up. Roots seeds n points on a circle, moves them all by the
 * Aberth iteration, then polishes each one by Newton's method. Both steps use local Horner
 * evaluators of p and p' at complex points. FromRoots multiplies the roots back into real
 * coefficients.
 */
#include "design/polynomial.h"

#include <quadmath.h>

#include <algorithm>
#include <cassert>

namespace vesk {
namespace {

Root EvaluateAt(const Polynomial& p, Root z) {
    Root value;
    for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * z + Root{*c, 0};
    return value;
}

Root DerivativeAt(const Polynomial& p, Root z) {
    Root value;
    // This is Horner on p' with coefficients k*p[k], taken from the top down. A constant p gives
    // 0.
    for (std::size_t k = p.size() - 1; k >= 1; --k) value = value * z + Root{static_cast<Real>(k) * p[k], 0};
    return value;
}

constexpr int kAberthSteps = 500;
constexpr int kPolishSteps = 8;
constexpr int kStepsWithoutProgress = 8;

}  // namespace

Real SquareRoot(Real x) { return sqrtq(x); }

Real Magnitude(Root z) { return hypotq(z.re, z.im); }

Root SquareRoot(Root z) {
    const Real m = Magnitude(z);
    // The real part takes sqrt((|z|+re)/2), the imaginary part takes sqrt((|z|-re)/2), and z.im
    // gives the sign. For example, -4 gives 2i.
    const Real re = sqrtq((m + z.re) / 2);
    const Real im = sqrtq((m - z.re) / 2);
    return {re, z.im < 0 ? -im : im};
}

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
    if (a.empty() || b.empty()) return {};
    // The degrees add: sizes 3 and 2 give 4 coefficients.
    Polynomial product(a.size() + b.size() - 1, Real(0));
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
    }
    return product;
}

Polynomial Add(const Polynomial& a, const Polynomial& b) {
    // The shorter operand counts as padded with zeros.
    Polynomial sum(std::max(a.size(), b.size()), Real(0));
    for (std::size_t i = 0; i < a.size(); ++i) sum[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) sum[i] += b[i];
    return sum;
}

Polynomial Scaled(const Polynomial& a, Real factor) {
    Polynomial out = a;
    for (Real& c : out) c *= factor;
    return out;
}

Real Evaluate(const Polynomial& p, Real x) {
    Real value = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + *c;
    return value;
}

Polynomial Compose(const Polynomial& p, const Polynomial& q) {
    Polynomial out;
    // This is Horner with a polynomial argument, out = out*q + c. The first Multiply of the empty
    // out yields empty, so out starts as {c}.
    for (auto c = p.rbegin(); c != p.rend(); ++c) out = Add(Multiply(out, q), Polynomial{*c});
    return out;
}

Polynomial Antiderivative(const Polynomial& p) {
    Polynomial out(p.size() + 1, Real(0));
    // Coefficient k moves to k+1 and is divided by k+1, leaving the constant 0.
    for (std::size_t k = 0; k < p.size(); ++k) out[k + 1] = p[k] / static_cast<Real>(k + 1);
    return out;
}

std::vector<Root> Roots(const Polynomial& p) {
    const std::size_t n = p.size() - 1;
    assert(n >= 1 && p.back() != 0);
    // Start on a circle of the roots' mean magnitude, off the axes.
    Real radius = powq(fabsq(p.front() / p.back()), Real(1) / static_cast<Real>(n));
    // A zero constant term means a root at 0, so the unit circle is used instead.
    if (radius == 0) radius = 1;
    std::vector<Root> z(n);
    for (std::size_t k = 0; k < n; ++k) {
        // 8*atan(1) is 2*pi. The 0.4/n offset keeps the starts off the real axis, so that
        // conjugate pairs can split.
        const Real angle = (8 * atanq(1) * static_cast<Real>(k) + Real(0.4)) / static_cast<Real>(n);
        z[k] = {radius * cosq(angle), radius * sinq(angle)};
    }
    // Newton's steps after finish what the last digits need. Clustered
    // roots (a high-order elliptic response's poles) are as exact as the
    // rounding of p allows long before that: the iteration stops too when
    // its moves have not come down for a while.
    const Real settled = 1e-24;
    Real smallest_move = 1;
    int steps_without_progress = 0;
    for (int step = 0; step < kAberthSteps; ++step) {
        Real largest_move = 0;
        for (std::size_t k = 0; k < n; ++k) {
            // Each z[k] is overwritten within the sweep, so later k see the updated points.
            const Root ratio = EvaluateAt(p, z[k]) / DerivativeAt(p, z[k]);
            Root repulsion;
            for (std::size_t j = 0; j < n; ++j) {
                if (j != k) repulsion = repulsion + Root{1, 0} / (z[k] - z[j]);
            }
            // The Newton ratio is divided by 1 - ratio*sum 1/(z_k - z_j), which pushes each point
            // away from the others.
            const Root move = ratio / (Root{1, 0} - ratio * repulsion);
            z[k] = z[k] - move;
            // The move is measured relative to the root. The 1e-300 floor keeps a root at 0 from
            // dividing by zero.
            largest_move = std::max(largest_move, Magnitude(move) / std::max(Magnitude(z[k]), Real(1e-300)));
        }
        if (largest_move < settled) break;
        if (largest_move < smallest_move) {
            smallest_move = largest_move;
            steps_without_progress = 0;
        } else if (++steps_without_progress == kStepsWithoutProgress) {
            break;
        }
    }
    for (Root& root : z) {
        for (int step = 0; step < kPolishSteps; ++step) {
            const Root derivative = DerivativeAt(p, root);
            // A zero derivative, as at a multiple root, ends the polish for that root.
            if (derivative.re == 0 && derivative.im == 0) break;
            root = root - EvaluateAt(p, root) / derivative;
        }
    }
    return z;
}

Polynomial FromRoots(const std::vector<Root>& roots, Real c) {
    std::vector<Root> product{Root{c, 0}};
    for (const Root& root : roots) {
        std::vector<Root> next(product.size() + 1);
        for (std::size_t k = 0; k < product.size(); ++k) {
            next[k + 1] = next[k + 1] + product[k];
            // Multiplying by (s - root) shifts each coefficient up one place and subtracts root
            // times it in place.
            next[k] = next[k] - product[k] * root;
        }
        product = std::move(next);
    }
    Polynomial real(product.size());
    std::transform(product.begin(), product.end(), real.begin(), [](const Root& r) { return r.re; });
    return real;
}

}  // namespace vesk
