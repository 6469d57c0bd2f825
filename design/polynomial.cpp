#include "design/polynomial.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace vesk {
namespace {

Root EvaluateAt(const Polynomial& p, Root z) {
    Root value = 0.0L;
    for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * z + *c;
    return value;
}

Root DerivativeAt(const Polynomial& p, Root z) {
    Root value = 0.0L;
    for (std::size_t k = p.size() - 1; k >= 1; --k) value = value * z + static_cast<Real>(k) * p[k];
    return value;
}

constexpr int kAberthSteps = 500;
constexpr int kPolishSteps = 8;

}  // namespace

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
    if (a.empty() || b.empty()) return {};
    Polynomial product(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
    }
    return product;
}

Polynomial Add(const Polynomial& a, const Polynomial& b) {
    Polynomial sum(std::max(a.size(), b.size()), 0.0L);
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
    Real value = 0.0L;
    for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + *c;
    return value;
}

Polynomial Compose(const Polynomial& p, const Polynomial& q) {
    Polynomial out;
    for (auto c = p.rbegin(); c != p.rend(); ++c) out = Add(Multiply(out, q), Polynomial{*c});
    return out;
}

Polynomial Antiderivative(const Polynomial& p) {
    Polynomial out(p.size() + 1, 0.0L);
    for (std::size_t k = 0; k < p.size(); ++k) out[k + 1] = p[k] / static_cast<Real>(k + 1);
    return out;
}

void Trim(Polynomial& p) {
    while (!p.empty() && p.back() == 0.0L) p.pop_back();
}

std::vector<Root> Roots(const Polynomial& p) {
    const std::size_t n = p.size() - 1;
    assert(n >= 1 && p.back() != 0.0L);
    // Start on a circle of the roots' mean magnitude, off the axes.
    const Real radius = std::pow(std::fabs(p.front() / p.back()), 1.0L / n) + 1e-3L;
    std::vector<Root> z(n);
    for (std::size_t k = 0; k < n; ++k) {
        z[k] = std::polar(radius == 0.0L ? 1.0L : radius, (2.0L * std::numbers::pi_v<Real> * k + 0.4L) / n);
    }
    for (int step = 0; step < kAberthSteps; ++step) {
        Real largest_move = 0.0L;
        for (std::size_t k = 0; k < n; ++k) {
            const Root ratio = EvaluateAt(p, z[k]) / DerivativeAt(p, z[k]);
            Root repulsion = 0.0L;
            for (std::size_t j = 0; j < n; ++j) {
                if (j != k) repulsion += 1.0L / (z[k] - z[j]);
            }
            const Root move = ratio / (1.0L - ratio * repulsion);
            z[k] -= move;
            largest_move = std::max(largest_move, std::abs(move) / std::max(std::abs(z[k]), 1e-300L));
        }
        if (largest_move < 1e-19L) break;
    }
    for (Root& root : z) {
        for (int step = 0; step < kPolishSteps; ++step) {
            const Root derivative = DerivativeAt(p, root);
            if (derivative == Root(0.0L)) break;
            root -= EvaluateAt(p, root) / derivative;
        }
    }
    return z;
}

Polynomial FromRoots(const std::vector<Root>& roots, Real c) {
    std::vector<Root> product{Root(c)};
    for (const Root& root : roots) {
        std::vector<Root> next(product.size() + 1, Root(0.0L));
        for (std::size_t k = 0; k < product.size(); ++k) {
            next[k + 1] += product[k];
            next[k] -= product[k] * root;
        }
        product = std::move(next);
    }
    Polynomial real(product.size());
    std::transform(product.begin(), product.end(), real.begin(), [](const Root& r) { return r.real(); });
    return real;
}

}  // namespace vesk
