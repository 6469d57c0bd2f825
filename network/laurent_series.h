// Truncated Laurent series in a small real variable t > 0, with complex
// coefficients: sum of c[i] * t^(lo + i). They carry the ladder's chain
// matrix near a point where an entry is infinite or undefined (an ideal open
// or short, a resonance, 0 Hz), so that ratios of its entries keep their
// limits as t -> 0+.
//
// A series knows the orders it holds exactly: every order up to `top` is
// exact (the stored coefficient, or 0 past the stored ones), orders above it
// are unknown. Products and sums work out how far their result is exact, so
// a limit that would need an unknown order is reported as undecided rather
// than guessed.
#pragma once

#include <optional>
#include <vector>

#include "network/complex.h"

namespace vesk {

struct LaurentSeries {
    // `top` of a series exact at every order (a polynomial, a constant).
    static constexpr int kExact = 1 << 28;

    int lo = kExact + 1;  // the order of c[0]; c[0] is nonzero unless c is empty
    int top = kExact;
    std::vector<Complex> c;

    static LaurentSeries Zero() { return {}; }
    // value * t^order, exact at every order.
    static LaurentSeries Monomial(Complex value, int order);
    // sum of c[i] * t^(lo + i), exact at every order, leading zeros dropped.
    static LaurentSeries Polynomial(std::vector<Complex> c, int lo);

    // The coefficient of t^order (0 outside the stored ones).
    Complex At(int order) const;
    // Zero at every order it knows.
    bool Empty() const { return c.empty(); }
    // Zero at every order.
    bool ExactlyZero() const { return c.empty() && top == kExact; }
};

// At most `terms` coefficients are kept from the lowest order on; a result
// that would hold more is cut and its `top` lowered to its last kept order.
LaurentSeries Add(const LaurentSeries& x, const LaurentSeries& y, int terms);
LaurentSeries Subtract(const LaurentSeries& x, const LaurentSeries& y, int terms);
LaurentSeries Multiply(const LaurentSeries& x, const LaurentSeries& y, int terms);
LaurentSeries Scale(const LaurentSeries& x, Complex factor);
// x / y; y must have a known leading coefficient (not Empty()).
LaurentSeries Divide(const LaurentSeries& x, const LaurentSeries& y, int terms);

// The limit as t -> 0+ of one part (&Complex::re or &Complex::im) of x:
// +-inf where the lowest order with a nonzero part is negative, that part at
// order 0, and 0 when every order up to 0 has a zero part. Nothing when the
// orders it needs are unknown, unless `unknown_is_zero`. NaN for a NaN
// coefficient.
std::optional<double> PartLimit(const LaurentSeries& x, double Complex::*part, bool unknown_is_zero);

// The first nonzero coefficient of one part, whatever its order, or 0 when
// that part is zero at every order; nothing when the orders it needs are
// unknown, unless `unknown_is_zero`. Its sign is that of the part for small t.
std::optional<double> LeadingPart(const LaurentSeries& x, double Complex::*part, bool unknown_is_zero);

// The limit of Im(x'/x), x' = dx/dt: x = t^lo * (a0 + a1 t + ...) gives
// x'/x = lo/t + a1/a0 + O(t), whose singular part is real, so the limit is
// Im(a1/a0). Nothing when a1 is unknown.
std::optional<double> ImaginaryLogDerivativeLimit(const LaurentSeries& x);

}  // namespace vesk
