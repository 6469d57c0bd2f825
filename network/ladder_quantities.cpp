#include "network/ladder_quantities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A finite, nonzero A has a phase and a delay; zero and infinity (a level
// of -inf or +inf dB) have neither.
bool HasPhase(Complex a) { return std::isfinite(a.re) && std::isfinite(a.im) && (a.re != 0.0 || a.im != 0.0); }

// 0, or a magnitude from 2^-200 to 2^200: products, sums of squares and
// quotients of such numbers are neither subnormal nor infinite, so scaling
// them by a power of 2 first would give the same bits.
bool InPlainRange(double x) {
    const double magnitude = std::abs(x);
    return magnitude == 0.0 || (magnitude >= 0x1p-200 && magnitude <= 0x1p200);
}

Complex Add(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
Complex Subtract(Complex x, Complex y) { return {x.re - y.re, x.im - y.im}; }
Complex Scaled(Complex x, double y) { return {x.re * y, x.im * y}; }

// S from the normalised entries a, b, c, d, as for z0 = 1.
SParameters FromNormalised(Complex a, Complex b, Complex c, Complex d) {
    const Complex delta = Add(Add(Add(a, b), c), d);
    const Complex s21 = Divide({2.0, 0.0}, delta);
    return {Divide(Subtract(Subtract(Add(a, b), c), d), delta), s21, s21,
            Divide(Add(Subtract(Subtract(b, a), c), d), delta)};
}

}  // namespace

double PhaseRadians(Complex a) {
    if (!HasPhase(a)) return kNaN;
    return -std::atan2(a.im, a.re);
}

double GroupDelay(Complex a, Complex da) {
    if (!HasPhase(a)) return kNaN;
    if (InPlainRange(a.re) && InPlainRange(a.im) && InPlainRange(da.re) && InPlainRange(da.im)) {
        return (da.im * a.re - da.re * a.im) / (a.re * a.re + a.im * a.im);
    }
    // Elsewhere a = s * 2^e with the larger part of s in [1, 2): exact, and |s|^2 lies
    // in [1, 5).
    const int e = std::ilogb(std::max(std::abs(a.re), std::abs(a.im)));
    const Complex s{std::scalbn(a.re, -e), std::scalbn(a.im, -e)};
    const double im_da_conj_s = da.im * s.re - da.re * s.im;
    return std::scalbn(im_da_conj_s / (s.re * s.re + s.im * s.im), -e);
}

Complex Divide(Complex x, Complex y) {
    if (y.re == 0.0 && y.im == 0.0) {
        return {x.re == 0.0 ? 0.0 : x.re / 0.0, x.im == 0.0 ? 0.0 : x.im / 0.0};
    }
    if (std::abs(y.re) >= std::abs(y.im)) {
        const double r = y.im / y.re;
        const double d = y.re + y.im * r;
        return {(x.re + x.im * r) / d, (x.im - x.re * r) / d};
    }
    const double r = y.re / y.im;
    const double d = y.re * r + y.im;
    return {(x.re * r + x.im) / d, (x.im * r - x.re) / d};
}

Complex InputImpedance(const ChainMatrix& m) { return Divide(m.A, m.C); }

SParameters ComputeSParameters(const ChainMatrix& m, double z0) {
    return FromNormalised(m.A, {m.B.re / z0, m.B.im / z0}, Scaled(m.C, z0), m.D);
}

SParameters ComputeSParameters(const ChainMatrix& m, const Ports& ports) {
    if (ports.source == ports.load) return ComputeSParameters(m, ports.source);
    const double root = std::sqrt(ports.source * ports.load);
    const double ratio = std::sqrt(ports.load / ports.source);
    return FromNormalised(Scaled(m.A, ratio), {m.B.re / root, m.B.im / root}, Scaled(m.C, root),
                          {m.D.re / ratio, m.D.im / ratio});
}

Complex LoadedInputImpedance(const ChainMatrix& m, double load) {
    return Divide(Add(Scaled(m.A, load), m.B), Add(Scaled(m.C, load), m.D));
}

}  // namespace vesk
