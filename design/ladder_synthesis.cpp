#include "design/ladder_synthesis.h"

#include <algorithm>
#include <cassert>

namespace vesk {
namespace {

// a(-w) + c b(-w) as a polynomial in w = s^2, from polynomials in x^2.
Polynomial InSquaredS(const Polynomial& a, Real c, const Polynomial& b) {
    Polynomial q = Add(a, Scaled(b, c));
    for (std::size_t k = 1; k < q.size(); k += 2) q[k] = -q[k];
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

// The input immittance (D + N) / (D - N) as numerator and denominator, D
// and N sharing their leading coefficient.
struct Immittance {
    Polynomial num;
    Polynomial den;
};

Immittance InputImmittance(const Polynomial& d, const Polynomial& n) {
    Immittance f{Add(d, n), Add(d, Scaled(n, -1))};
    f.den.pop_back();
    return f;
}

// N for A(-s^2) - K P(-s^2), placed as SynthesiseAllPole says.
Polynomial ReflectionZeros(const Polynomial& a, const Polynomial& p, long double load_ratio, FirstBranch first,
                           Real leading) {
    const Real gain = MatchedGain(load_ratio);
    // 1 - K is exactly 0 for equal ends, leaving A - P's own zeros.
    const Real k = load_ratio == 1.0L ? 1 : gain;
    return SpectralFactor(InSquaredS(a, -k, p), leading, SignedReflection(load_ratio, first) < 0.0L);
}

// p(j w) for a real polynomial.
Root OnAxis(const Polynomial& p, Real w) {
    Root value;
    Real power = 1;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Real term = p[k] * power;
        switch (k % 4) {
            case 0: value.re += term; break;
            case 1: value.im += term; break;
            case 2: value.re -= term; break;
            default: value.im -= term; break;
        }
        power *= w;
    }
    return value;
}

// p / (s^2 + w2), the remainder (zero when p vanishes at s^2 = -w2) dropped.
Polynomial DivideByResonance(const Polynomial& p, Real w2) {
    if (p.size() < 3) return {0};
    Polynomial rest = p;
    Polynomial quotient(p.size() - 2, Real(0));
    for (std::size_t k = p.size() - 1; k >= 2; --k) {
        quotient[k - 2] = rest[k];
        rest[k - 2] -= w2 * rest[k];
    }
    return quotient;
}

// num - c s den.
Polynomial LessTimesS(const Polynomial& num, Real c, const Polynomial& den) {
    Polynomial out = num;
    if (out.size() < den.size() + 1) out.resize(den.size() + 1, Real(0));
    for (std::size_t i = 0; i < den.size(); ++i) out[i + 1] -= c * den[i];
    return out;
}

// One transmission zero w taken out of the immittance: the plain branch of
// the size that leaves the rest a zero at jw (a partial removal), then the
// resonant branch of the rest's pole there, residue r s / (s^2 + w^2).
struct ZeroStep {
    Real plain = 0;
    Real residue = 0;
    Immittance rest;
};

ZeroStep TakeZero(const Immittance& f, Real w) {
    const Real w2 = w * w;
    ZeroStep step;
    const Root at_zero = OnAxis(f.num, w) / OnAxis(f.den, w);
    step.plain = at_zero.im / w;
    const Polynomial m = DivideByResonance(LessTimesS(f.num, step.plain, f.den), w2);
    step.residue = (OnAxis(f.den, w) / OnAxis(m, w)).im / w;  // the real part of den(jw) / (jw m(jw))
    step.rest = {m, DivideByResonance(LessTimesS(f.den, step.residue, m), w2)};
    return step;
}

// The zeros of `left` taken out one after the other, in the first order
// (trying the lower zeros first) in which every element comes out
// positive, appended to `prototype`; false when there is none. With
// `search` false, only in the order given.
bool TakeZeros(const Immittance& f, std::vector<Real> left, Prototype& prototype, bool search) {
    if (left.empty()) {
        const Real last = f.num.back() / f.den.back();
        if (!(last > 0)) return false;
        prototype.g.push_back(static_cast<long double>(last));
        prototype.companion.push_back(0.0L);
        return true;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Real w = left[i];
        const ZeroStep step = TakeZero(f, w);
        if (!(step.plain > 0) || !(step.residue > 0)) continue;
        Prototype tried = prototype;
        tried.g.push_back(static_cast<long double>(step.plain));
        tried.companion.push_back(0.0L);
        tried.g.push_back(static_cast<long double>(step.residue / (w * w)));
        tried.companion.push_back(static_cast<long double>(1 / step.residue));
        tried.zeros.push_back(static_cast<long double>(w));
        std::vector<Real> rest = left;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        if (TakeZeros(step.rest, std::move(rest), tried, search)) {
            prototype = std::move(tried);
            return true;
        }
        if (!search) return false;
    }
    return false;
}

}  // namespace

Prototype SynthesiseAllPole(const Polynomial& loss, long double load_ratio, FirstBranch first) {
    const std::size_t n = loss.size() - 1;
    assert(n % 2 == 1 || SignedReflection(load_ratio, first) >= 0.0L);
    const Real leading = SquareRoot(loss.back());
    const Polynomial one{1};
    const Polynomial a = Add(loss, one);
    const Polynomial d = SpectralFactor(InSquaredS(a, 0, one), leading, false);
    Immittance f = InputImmittance(d, ReflectionZeros(a, one, load_ratio, first, leading));
    Prototype prototype;
    prototype.load_ratio = load_ratio;
    prototype.max_gain = MatchedGain(load_ratio);
    for (std::size_t k = 0; k < n; ++k) {
        const Real g = f.num.back() / f.den.back();
        prototype.g.push_back(static_cast<long double>(g));
        // num - g s den, whose top terms cancel: one at the last element,
        // whose remainder is the termination, two before it.
        Polynomial rest = LessTimesS(f.num, g, f.den);
        rest.resize(f.den.size() == 1 ? 1 : f.den.size() - 1);
        f = {f.den, rest};
    }
    return prototype;
}

Prototype SynthesiseElliptic(const EllipticParameters& e, long double load_ratio, FirstBranch first) {
    // In x^2: P = prod (1 - k^2 z_i^2 x^2)^2, A = P + eps^2 c^2 x^2 prod (x^2 - z_i^2)^2.
    Polynomial zeros_factor{1};
    Polynomial poles_factor{1};
    const Real k2 = Real(e.selectivity) * Real(e.selectivity);
    for (const long double z : e.r_zeros) {
        const Real z2 = Real(z) * Real(z);
        zeros_factor = Multiply(zeros_factor, Polynomial{-z2, 1});
        poles_factor = Multiply(poles_factor, Polynomial{1, -k2 * z2});
    }
    const Polynomial p = Multiply(poles_factor, poles_factor);
    const Real ec = Real(e.epsilon) * Real(e.scale);
    const Polynomial a = Add(p, Scaled(Multiply(Polynomial{0, 1}, Multiply(zeros_factor, zeros_factor)), ec * ec));
    const Real leading = SquareRoot(a.back());
    const Polynomial d = SpectralFactor(InSquaredS(a, 0, p), leading, false);
    // With equal ends the reflection zeros are R's own, on the jw axis:
    // exactly c eps s prod (s^2 + z_i^2), which a root finder would only
    // approach as double roots.
    Polynomial n = Scaled(Polynomial{0, 1}, leading);
    for (const long double z : e.r_zeros) n = Multiply(n, Polynomial{Real(z) * Real(z), 0, 1});
    if (load_ratio != 1.0L) n = ReflectionZeros(a, p, load_ratio, first, leading);
    const Immittance f = InputImmittance(d, n);

    const std::vector<long double> transmission = e.TransmissionZeros();
    Prototype prototype;
    prototype.load_ratio = load_ratio;
    prototype.max_gain = MatchedGain(load_ratio);
    // The order of removal decides whether every element comes out
    // positive. Most often one zero first and then the others rising will
    // do; only when none does, every order is searched. An empty prototype
    // when none does (the proof refuses it).
    const std::vector<Real> rising(transmission.begin(), transmission.end());
    for (std::size_t first_zero = 0; first_zero < rising.size(); ++first_zero) {
        std::vector<Real> order = rising;
        std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(first_zero),
                    order.begin() + static_cast<std::ptrdiff_t>(first_zero) + 1);
        Prototype tried = prototype;
        if (TakeZeros(f, order, tried, false)) return tried;
    }
    if (!TakeZeros(f, rising, prototype, true)) return {};
    return prototype;
}

}  // namespace vesk
