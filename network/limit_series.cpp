/*
 * Series in the scale d of the ideal elements are kept as lists of Laurent series in t, one per
 * power of d from lo up, and are added, multiplied and scaled coefficient by coefficient, with
 * `terms` passed down to the Laurent arithmetic. Trimmed removes only coefficients that are zero
 * at every order, so one that is merely zero up to its truncation stays in place and later reads
 * as undecided. The limits walk the powers of d from the lowest, and RatioLimit first divides by
 * y's lowest nonzero power of d so that its quotient has no negative power of d left to cancel.
 */
#include "network/limit_series.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "network/ladder_quantities.h"

namespace vesk {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Without the powers of d at either end whose coefficient is exactly zero.
LimitSeries Trimmed(LimitSeries x) {
    while (!x.c.empty() && x.c.back().ExactlyZero()) x.c.pop_back();
    const auto first = std::find_if(x.c.begin(), x.c.end(), [](const LaurentSeries& s) { return !s.ExactlyZero(); });
    x.lo += static_cast<int>(first - x.c.begin());
    x.c.erase(x.c.begin(), first);
    return x;
}

LimitSeries Combine(const LimitSeries& x, const LimitSeries& y, bool subtract, int terms) {
    LimitSeries s;
    s.lo = std::min(x.lo, y.lo);
    // end is one past the highest power either operand holds; At gives an exact zero outside a
    // series' range, so there only the other operand contributes.
    const int end = std::max(x.lo + static_cast<int>(x.c.size()), y.lo + static_cast<int>(y.c.size()));
    for (int order = s.lo; order < end; ++order) {
        s.c.push_back(subtract ? Subtract(x.At(order), y.At(order), terms) : Add(x.At(order), y.At(order), terms));
    }
    return Trimmed(std::move(s));
}

// The index of x's lowest power of d whose coefficient is not zero, or
// x.c.size() when there is none; nothing when one before it is unknown.
std::optional<std::size_t> LeadingIndex(const LimitSeries& x, bool unknown_is_zero) {
    for (std::size_t i = 0; i < x.c.size(); ++i) {
        // An Empty coefficient that is not ExactlyZero is zero only up to its truncation, so a
        // later nonzero one cannot be named the lowest.
        if (!x.c[i].Empty()) return i;
        if (!x.c[i].ExactlyZero() && !unknown_is_zero) return std::nullopt;
    }
    return x.c.size();
}

// A negative power of d with a nonzero part makes that part infinite, with
// the part's sign for small t; at d^0 the part takes the limit in t.
std::optional<double> PartLimitOf(const LimitSeries& x, double Complex::*part, bool unknown_is_zero) {
    for (std::size_t i = 0; i < x.c.size() && x.lo + static_cast<int>(i) <= 0; ++i) {
        if (x.lo + static_cast<int>(i) == 0) return PartLimit(x.c[i], part, unknown_is_zero);
        // Example: x = (-3 t^2)/d + 5 has a real limit of -inf, since LeadingPart finds -3 at d^-1
        // and the 5 at d^0 is never read.
        const std::optional<double> lead = LeadingPart(x.c[i], part, unknown_is_zero);
        if (!lead) return std::nullopt;
        if (std::isnan(*lead)) return kNaN;
        if (*lead != 0.0) return std::copysign(kInfinity, *lead);
    }
    // No power up to d^0 had a nonzero part, or x holds only positive powers of d, which vanish.
    return 0.0;
}

}  // namespace

LaurentSeries LimitSeries::At(int order) const {
    const int i = order - lo;
    return i >= 0 && i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : LaurentSeries::Zero();
}

LimitSeries Add(const LimitSeries& x, const LimitSeries& y, int terms) { return Combine(x, y, false, terms); }

LimitSeries Subtract(const LimitSeries& x, const LimitSeries& y, int terms) { return Combine(x, y, true, terms); }

LimitSeries Multiply(const LimitSeries& x, const LimitSeries& y, int terms) {
    if (x.c.empty() || y.c.empty()) return {};
    LimitSeries s;
    s.lo = x.lo + y.lo;
    // x.c.size() + y.c.size() - 1 slots hold every power from x.lo + y.lo up; `terms` bounds each
    // Laurent product, never the powers of d.
    s.c.assign(x.c.size() + y.c.size() - 1, LaurentSeries::Zero());
    for (std::size_t i = 0; i < x.c.size(); ++i) {
        for (std::size_t j = 0; j < y.c.size(); ++j) s.c[i + j] = Add(s.c[i + j], Multiply(x.c[i], y.c[j], terms), terms);
    }
    return Trimmed(std::move(s));
}

LimitSeries Scale(const LimitSeries& x, Complex factor) {
    LimitSeries s = x;
    for (LaurentSeries& coefficient : s.c) coefficient = Scale(coefficient, factor);
    return Trimmed(std::move(s));
}

double LargestPart(const LimitSeries& x) {
    double largest = 0.0;
    for (const LaurentSeries& coefficient : x.c) {
        for (const Complex& z : coefficient.c) largest = std::max({largest, std::abs(z.re), std::abs(z.im)});
    }
    return largest;
}

std::optional<Complex> Limit(const LimitSeries& x, bool unknown_is_zero) {
    const std::optional<double> re = PartLimitOf(x, &Complex::re, unknown_is_zero);
    const std::optional<double> im = PartLimitOf(x, &Complex::im, unknown_is_zero);
    // Either part being undecided leaves the whole limit undecided.
    if (!re || !im) return std::nullopt;
    return Complex{*re, *im};
}

std::optional<Complex> RatioLimit(const LimitSeries& x, const LimitSeries& y, int terms, bool unknown_is_zero) {
    const std::optional<std::size_t> lead = LeadingIndex(y, unknown_is_zero);
    if (!lead) return std::nullopt;
    // y is zero in every coefficient, so each nonzero part of x's limit becomes an infinity and a
    // zero part stays 0.
    if (*lead == y.c.size()) {
        const std::optional<Complex> numerator = Limit(x, unknown_is_zero);
        if (!numerator) return std::nullopt;
        return Divide(*numerator, Complex{});
    }
    // Long division in d up to d^0: q_k = (x_(k + m) - sum_(i>0) y_(m+i) q_(k-i)) / y_m,
    // with y_m the lowest coefficient of y.
    const int m = y.lo + static_cast<int>(*lead);
    const LaurentSeries& y_m = y.c[*lead];
    LimitSeries q;
    q.lo = x.lo - m;
    // Example: x = X/d over y = Y1/d + Y0 gives m = -1 and q.lo = 0, so q0 = X / Y1 and Y0 never
    // enters; when q.lo > 0 the loop is skipped and the limit is 0.
    for (int k = q.lo; k <= 0; ++k) {
        LaurentSeries rest = x.At(k + m);
        for (int i = 1; k - i >= q.lo; ++i) {
            // As in ordinary long division, y's higher powers times the quotient terms already
            // found come off before dividing.
            rest = Subtract(rest, Multiply(y.At(m + i), q.c[static_cast<std::size_t>(k - i - q.lo)], terms), terms);
        }
        // y_m is not Empty, since LeadingIndex skips those, so the Laurent Divide has the leading
        // coefficient it requires.
        q.c.push_back(Divide(rest, y_m, terms));
    }
    return Limit(q, unknown_is_zero);
}

std::optional<double> ImaginaryLogDerivativeLimit(const LimitSeries& x, bool unknown_is_zero) {
    const std::optional<std::size_t> lead = LeadingIndex(x, unknown_is_zero);
    if (!lead) return std::nullopt;
    // Every coefficient is zero, so x is zero and has no delay.
    if (*lead == x.c.size()) return kNaN;
    const std::optional<double> delay = ImaginaryLogDerivativeLimit(x.c[*lead]);
    // Under unknown_is_zero an a1 past the truncation gives NaN rather than nothing.
    if (!delay && unknown_is_zero) return kNaN;
    return delay;
}

}  // namespace vesk
