// The entries of sections whose inductor or capacitor has a finite Q, and
// their exact derivatives d/dw, as complex numbers: a loss makes an entry
// that was imaginary complex, and its derivative too.
//
// An inductor is r + j*w*L1, a capacitor g + j*w*C1 (admittance), where
// r = w*L1/Q and g = w*C1/Q when Q holds at every frequency (then
// dr/dw = L1/Q), and r, g are fixed at their value at `at_hz` otherwise
// (dr/dw = 0). Every other entry is made of these by sums and reciprocals,
// d(1/x) = -(1/x)^2 dx.
#pragma once

#include "network/complex.h"
#include "network/ladder_model.h"
#include "network/ladder_quantities.h"
#include "network/two_pi.h"

namespace vesk {

// The angular frequency w = f*TwoPi and its inverse, worked out once for
// all sections at a frequency.
struct Omega {
    double w;
    double inverse;
    bool at_dc;  // f is 0 (either sign); a NaN frequency takes the formulas
};

inline Omega OmegaAt(double f) {
    const double w = f * TwoPi;
    return {w, 1.0 / w, f == 0.0};
}

// An entry and its derivative with respect to w.
struct LossyEntry {
    Complex entry;
    Complex derivative;
};

namespace lossy {

inline Complex Plus(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
inline Complex Times(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }

inline LossyEntry Sum(const LossyEntry& x, const LossyEntry& y) {
    return {Plus(x.entry, y.entry), Plus(x.derivative, y.derivative)};
}

// 1/x, and its derivative -(1/x)^2 dx.
inline LossyEntry Inverse(const LossyEntry& x) {
    const Complex inverse = Divide({1.0, 0.0}, x.entry);
    const Complex slope = Times(Times(inverse, inverse), x.derivative);
    return {inverse, {-slope.re, -slope.im}};
}

// The loss part of w*X/Q (an inductor's r for X = L1, a capacitor's g for
// X = C1) with the imaginary part w*X.
inline LossyEntry Lossy(double value, const Loss& loss, const Omega& omega) {
    if (loss.at_hz > 0.0) return {{((loss.at_hz * TwoPi) * value) / loss.Q, omega.w * value}, {0.0, value}};
    return {{(omega.w * value) / loss.Q, omega.w * value}, {value / loss.Q, value}};
}

inline LossyEntry Inductor(const Section& s, const Omega& o) { return Lossy(s.L1, s.L1_loss, o); }
inline LossyEntry Capacitor(const Section& s, const Omega& o) { return Lossy(s.C1, s.C1_loss, o); }

// Type 3, shunt: the capacitor's admittance.
inline LossyEntry ShuntCapacitor(const Section& s, const Omega& o) { return Capacitor(s, o); }
// Type 4, series: the inductor's impedance.
inline LossyEntry SeriesInductor(const Section& s, const Omega& o) { return Inductor(s, o); }
// Type 5, series: the tank's impedance 1/(1/Z_L + Y_C).
inline LossyEntry SeriesParallelLC(const Section& s, const Omega& o) {
    return Inverse(Sum(Inverse(Inductor(s, o)), Capacitor(s, o)));
}
// Type 6, shunt: the branch's admittance 1/(Z_L + 1/Y_C).
inline LossyEntry ShuntSeriesLC(const Section& s, const Omega& o) {
    return Inverse(Sum(Inductor(s, o), Inverse(Capacitor(s, o))));
}
// Type 7, shunt: the inductor's admittance.
inline LossyEntry ShuntInductor(const Section& s, const Omega& o) { return Inverse(Inductor(s, o)); }
// Type 8, series: the capacitor's impedance.
inline LossyEntry SeriesCapacitor(const Section& s, const Omega& o) { return Inverse(Capacitor(s, o)); }
// Types 1 and 2 have no L1 or C1 to lose in; never called.
inline LossyEntry NoLoss(const Section&, const Omega&) { return {}; }

}  // namespace lossy
}  // namespace vesk
