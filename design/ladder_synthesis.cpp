#include "design/ladder_synthesis.h"

#include <cassert>

namespace vesk {
namespace {

// 1 + E(-w) + extra, as a polynomial in w = s^2.
Polynomial InSquaredS(const Polynomial& loss, Real constant) {
    Polynomial q = loss;
    for (std::size_t k = 1; k < q.size(); k += 2) q[k] = -q[k];
    q[0] += constant;
    return q;
}

// A polynomial in s with the given leading coefficient whose product with
// its mirror P(-s) is q(s^2), its roots in the left half-plane (or all
// mirrored into the right one). Roots of q at w = 0, exact zeros of its
// lowest coefficients, become roots at s = 0.
Polynomial SpectralFactor(Polynomial q, Real leading, bool mirrored) {
    std::size_t at_zero = 0;
    while (at_zero + 1 < q.size() && q[at_zero] == 0) ++at_zero;
    q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(at_zero));
    std::vector<Root> roots(at_zero, Root{});
    if (q.size() > 1) {
        for (const Root& w : Roots(q)) {
            const Root principal = SquareRoot(w);  // its real part is at least 0
            roots.push_back(mirrored ? principal : Root{-principal.re, -principal.im});
        }
    }
    return FromRoots(roots, leading);
}

}  // namespace

Prototype SynthesiseAllPole(const Polynomial& loss, long double load_ratio, FirstBranch first) {
    const std::size_t n = loss.size() - 1;
    const Real leading = SquareRoot(loss.back());
    const Real gain = MatchedGain(load_ratio);
    const long double reflection = SignedReflection(load_ratio, first);
    assert(n % 2 == 1 || reflection >= 0.0L);

    const Polynomial d = SpectralFactor(InSquaredS(loss, 1), leading, false);
    // 1 - K is exactly 0 for equal ends, leaving E's own zeros at s = 0.
    const Real mismatch = load_ratio == 1.0L ? 0 : 1 - gain;
    const Polynomial reflection_zeros = SpectralFactor(InSquaredS(loss, mismatch), leading, reflection < 0.0L);

    Polynomial num = Add(d, reflection_zeros);
    Polynomial den = Add(d, Scaled(reflection_zeros, -1));
    den.pop_back();  // D and N share their leading coefficient
    Prototype prototype;
    prototype.load_ratio = load_ratio;
    prototype.max_gain = gain;
    for (std::size_t k = 0; k < n; ++k) {
        const Real g = num.back() / den.back();
        prototype.g.push_back(static_cast<long double>(g));
        // num - g s den, whose top terms cancel: one at the last element,
        // whose remainder is the termination, two before it.
        for (std::size_t i = 0; i < den.size(); ++i) num[i + 1] -= g * den[i];
        num.resize(den.size() == 1 ? 1 : den.size() - 1);
        std::swap(num, den);
    }
    return prototype;
}

}  // namespace vesk
