// An entry of the ladder's chain near a limit point: a polynomial in 1/d,
// d -> 0 the scale of the ideal elements (a shunt R of 0 is an admittance
// 1/d, a series R of inf an impedance 1/d), whose coefficients are Laurent
// series in t -> 0+, the distance above the frequency (laurent_series.h).
// The ideal elements are ideal at every frequency, so d goes to 0 first:
// the lowest power of d that is not zero decides, and t only within it.
//
// The limits come out undecided (nothing) while a coefficient that they
// need is known only as zero up to its truncation; with `unknown_is_zero`
// such a coefficient is taken as zero (when even the longest series left it
// open: a zero of that order in frequency takes as many coinciding
// resonances).
#pragma once

#include <optional>
#include <vector>

#include "network/complex.h"
#include "network/laurent_series.h"

namespace vesk {

struct LimitSeries {
    int lo = 0;                        // the power of d of c[0]
    std::vector<LaurentSeries> c;      // exact in d: nothing is cut

    static LimitSeries Regular(LaurentSeries s) { return {0, {std::move(s)}}; }
    // An entry with the sign pattern `unit` times 1/d.
    static LimitSeries Ideal(Complex unit) { return {-1, {LaurentSeries::Monomial(unit, 0)}}; }

    // The coefficient of d^order (an exact zero outside the stored ones).
    LaurentSeries At(int order) const;
};

LimitSeries Add(const LimitSeries& x, const LimitSeries& y, int terms);
LimitSeries Subtract(const LimitSeries& x, const LimitSeries& y, int terms);
LimitSeries Multiply(const LimitSeries& x, const LimitSeries& y, int terms);
LimitSeries Scale(const LimitSeries& x, Complex factor);

// The largest magnitude of a real or imaginary part of a coefficient.
double LargestPart(const LimitSeries& x);

// The limit of each part of x: +-inf, a number or 0.
std::optional<Complex> Limit(const LimitSeries& x, bool unknown_is_zero);

// The limit of x / y; where y is zero, each part of x's limit divided by
// zero (as Divide in ladder_quantities.h does it).
std::optional<Complex> RatioLimit(const LimitSeries& x, const LimitSeries& y, int terms, bool unknown_is_zero);

// The limit of Im(x'/x) with x' = dx/dt, from x's lowest power of d; NaN
// where x is zero.
std::optional<double> ImaginaryLogDerivativeLimit(const LimitSeries& x, bool unknown_is_zero);

}  // namespace vesk
