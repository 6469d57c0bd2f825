#include "analysis/point_value_slope.h"

#include <cmath>
#include <numbers>

#include "network/chain_value_derivative.h"

namespace vesk {
namespace {

constexpr double kDbPerNeper = 20.0 / std::numbers::ln10;  // d(20*log10|z|) = kDbPerNeper * d(ln|z|)

Complex Plus(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex Minus(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
Complex Times(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Complex Scaled(Complex a, double s) { return {a.re * s, a.im * s}; }
Complex Over(Complex a, Complex b) {
    const double norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

// d(ln|z|)/dx = Re(dz/z).
double LogMagnitudeSlope(Complex z, Complex dz) { return Over(dz, z).re; }

// S11 and dS11/dx from the entries normalised to the ports, as
// ComputeSParameters takes them: (a + b - c - d) / (a + b + c + d).
struct Reflection {
    Complex s11;
    Complex by_x;
};

Reflection ReflectionOf(const ChainByValue& chain, const Ports& ports) {
    const double root = std::sqrt(ports.source * ports.load);
    const double ratio = std::sqrt(ports.load / ports.source);
    const auto sums = [&](const ChainMatrix& m) {
        const Complex ab = Plus(Scaled(m.A, ratio), Scaled(m.B, 1.0 / root));
        const Complex cd = Plus(Scaled(m.C, root), Scaled(m.D, 1.0 / ratio));
        return std::pair{Minus(ab, cd), Plus(ab, cd)};
    };
    const auto [n, d] = sums(chain.value);
    const auto [dn, dd] = sums(chain.by_x);
    return {Over(n, d), Over(Minus(Times(dn, d), Times(n, dd)), Times(d, d))};
}

// S11 and dS11/dx of the network between the ladder's end resistors, ports
// at their resistances, from the whole ladder's entries: the source sees
// Zin = A/C - Rs, so S11 = (Zin - Rs) / (Zin + Rs) = 1 - 2 Rs C / A, where
// Rs is x itself when the source's R is the value varied.
Reflection ReflectionBetweenEnds(const ChainByValue& chain, double source, bool source_varied) {
    const Complex a = chain.value.A;
    const Complex ratio = Over(chain.value.C, a);  // C / A
    const Complex ratio_by_x = Over(Minus(Times(chain.by_x.C, a), Times(chain.value.C, chain.by_x.A)), Times(a, a));
    const Complex s11 = Minus({1.0, 0.0}, Scaled(ratio, 2.0 * source));
    Complex by_x = Scaled(ratio_by_x, -2.0 * source);
    if (source_varied) by_x = Minus(by_x, Scaled(ratio, 2.0));
    return {s11, by_x};
}

}  // namespace

double PointValueSlope(const Ladder& ladder, LimitQuantity quantity, double f, const ResponseSetting& setting,
                       const ToleratedValue& value) {
    double Section::*const field = value.field == Field::R ? &Section::R
                                   : value.field == Field::L1 ? &Section::L1
                                                              : &Section::C1;
    const ChainByValue chain = ComputeChainByValue(ladder, f, value.section, field);
    const Complex a = chain.value.A;
    const auto reflection = [&] {
        if (!setting.ports_at_ends) return ReflectionOf(chain, setting.ports);
        const bool source_varied = value.section == 0 && value.field == Field::R;
        return ReflectionBetweenEnds(chain, ladder.sections.front().R, source_varied);
    };
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kLevel:
            return kDbPerNeper * LogMagnitudeSlope(a, chain.by_x.A);
        case LimitQuantity::kDelay: {
            // The delay Im(A_w / A); its derivative Im((A_wx * A - A_w * A_x) / A^2).
            const Complex numerator = Minus(Times(chain.by_w_and_x.A, a), Times(chain.by_w.A, chain.by_x.A));
            return Over(numerator, Times(a, a)).im;
        }
        case LimitQuantity::kReturnLoss: {
            const Reflection r = reflection();
            return -kDbPerNeper * LogMagnitudeSlope(r.s11, r.by_x);
        }
        case LimitQuantity::kVswr: {
            // (1 + m) / (1 - m) with m = |S11|: its derivative 2 / (1 - m)^2 * dm.
            const Reflection r = reflection();
            const double m = std::hypot(r.s11.re, r.s11.im);
            const double dm = m * LogMagnitudeSlope(r.s11, r.by_x);
            return 2.0 / ((1.0 - m) * (1.0 - m)) * dm;
        }
        default:
            return std::nan("");
    }
}

}  // namespace vesk
