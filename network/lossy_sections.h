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
#include "network/element_type.h"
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

// Each kind's entry made of its inductor's impedance and its capacitor's
// admittance with the arithmetic of `p`: p.Inductor(), p.Capacitor(),
// p.Sum(x, y) and p.Inverse(x). The complex entries below and the series of
// the limits at 0 Hz and at resonances (lossy_expansions.h) are both formed
// here, so that they cannot disagree.
template <ElementType kCode, typename Parts>
auto Compose(const Parts& p) {
    if constexpr (kCode == ShuntCapacitor) {
        return p.Capacitor();  // type 3, shunt: the capacitor's admittance
    } else if constexpr (kCode == SeriesInductor) {
        return p.Inductor();  // type 4, series: the inductor's impedance
    } else if constexpr (kCode == SeriesParallelLC) {
        return p.Inverse(p.Sum(p.Inverse(p.Inductor()), p.Capacitor()));  // type 5, series: 1/(1/Z_L + Y_C)
    } else if constexpr (kCode == ShuntSeriesLC) {
        return p.Inverse(p.Sum(p.Inductor(), p.Inverse(p.Capacitor())));  // type 6, shunt: 1/(Z_L + 1/Y_C)
    } else if constexpr (kCode == ShuntInductor) {
        return p.Inverse(p.Inductor());  // type 7, shunt: the inductor's admittance
    } else if constexpr (kCode == SeriesCapacitor) {
        return p.Inverse(p.Capacitor());  // type 8, series: the capacitor's impedance
    } else {
        return decltype(p.Inductor()){};  // types 1 and 2 have no L1 or C1 to lose in; never called
    }
}

// The complex entries at one frequency.
struct EntryParts {
    const Section& s;
    const Omega& o;

    LossyEntry Inductor() const { return Lossy(s.L1, s.L1_loss, o); }
    LossyEntry Capacitor() const { return Lossy(s.C1, s.C1_loss, o); }
    static LossyEntry Sum(const LossyEntry& x, const LossyEntry& y) { return lossy::Sum(x, y); }
    static LossyEntry Inverse(const LossyEntry& x) { return lossy::Inverse(x); }
};

// The entry of a section of kind kCode and its derivative.
template <ElementType kCode>
LossyEntry Entry(const Section& s, const Omega& o) {
    return Compose<kCode>(EntryParts{s, o});
}

}  // namespace lossy
}  // namespace vesk
