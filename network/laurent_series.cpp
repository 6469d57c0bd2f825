/*
 * Arithmetic on truncated Laurent series keeps two facts apart: the stored coefficients and the
 * order `top` up to which they are exact. Each operation works out its result's lowest order and
 * last exact order, fills at most `terms` coefficients between them, and passes the result to
 * Normalised. Normalised drops leading and trailing zeros, cuts the result to `top` and to
 * `terms`, and gives an empty series lo = top + 1. The limit helpers read only orders up to top
 * and return nothing when an order they need lies above it.
 */
#include "network/laurent_series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "network/ladder_quantities.h"

namespace vesk {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsZero(Complex z) { return z.re == 0.0 && z.im == 0.0; }
Complex Plus(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
Complex Times(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }

// Drops leading zero coefficients and keeps every known order below `terms`
// stored ones; an empty series starts above its top.
LaurentSeries Normalised(LaurentSeries s, int terms) {
    // No series is more exact than a polynomial, so a top past kExact (as x.top - y.lo gives in
    // Divide for a negative y.lo) falls back to kExact.
    s.top = std::min(s.top, LaurentSeries::kExact);
    const auto first = std::find_if(s.c.begin(), s.c.end(), [](Complex z) { return !IsZero(z); });
    s.lo += static_cast<int>(first - s.c.begin());
    s.c.erase(s.c.begin(), first);
    // Dropping zeros moved lo past top, so every order that is known was zero and the stored
    // values sit at unknown orders.
    if (s.lo > s.top) s.c.clear();
    if (static_cast<int>(s.c.size()) > s.top - s.lo + 1) s.c.resize(static_cast<std::size_t>(s.top - s.lo + 1));
    // Example: c = {0, 1, 2} at lo = -1 with terms = 1 loses its zero (lo = 0, c = {1, 2}); the
    // cut then leaves c = {1} and top = 0, since order 1 is no longer held.
    if (static_cast<int>(s.c.size()) > terms) {
        s.c.resize(static_cast<std::size_t>(terms));
        s.top = s.lo + terms - 1;
    }
    while (!s.c.empty() && IsZero(s.c.back())) s.c.pop_back();
    // An empty series puts lo just past top, so it still records how far it is known to be zero;
    // Zero() has lo = kExact + 1 in the same way.
    if (s.c.empty()) s.lo = s.top + 1;
    return s;
}

// The number of orders from lo to top, at most `terms`.
std::size_t KnownOrders(int lo, int top, int terms) {
    return top < lo ? 0 : static_cast<std::size_t>(std::min(top - lo + 1, terms));
}

LaurentSeries Combine(const LaurentSeries& x, const LaurentSeries& y, double y_sign, int terms) {
    LaurentSeries s;
    // The sum is known only as far as both terms are; At reads 0 below a term's lo.
    s.lo = std::min(x.lo, y.lo);
    s.top = std::min(x.top, y.top);
    s.c.resize(KnownOrders(s.lo, s.top, terms));
    for (std::size_t i = 0; i < s.c.size(); ++i) {
        const int order = s.lo + static_cast<int>(i);
        const Complex b = y.At(order);
        s.c[i] = Plus(x.At(order), {y_sign * b.re, y_sign * b.im});
    }
    return Normalised(std::move(s), terms);
}

}  // namespace

LaurentSeries LaurentSeries::Monomial(Complex value, int order) { return Polynomial({value}, order); }

LaurentSeries LaurentSeries::Polynomial(std::vector<Complex> c, int lo) {
    LaurentSeries s;
    s.lo = lo;
    s.c = std::move(c);
    return Normalised(std::move(s), kExact);
}

// Orders below lo or past the stored ones read as an exact 0; whether that order is known at all
// is for the caller to check against top.
Complex LaurentSeries::At(int order) const {
    const int i = order - lo;
    return i >= 0 && i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : Complex{};
}

LaurentSeries Add(const LaurentSeries& x, const LaurentSeries& y, int terms) { return Combine(x, y, 1.0, terms); }

LaurentSeries Subtract(const LaurentSeries& x, const LaurentSeries& y, int terms) {
    return Combine(x, y, -1.0, terms);
}

LaurentSeries Multiply(const LaurentSeries& x, const LaurentSeries& y, int terms) {
    // A zero known at every order stays one whatever it multiplies.
    if (x.ExactlyZero() || y.ExactlyZero()) return LaurentSeries::Zero();
    // Order k of the product needs x up to k - y.lo and y up to k - x.lo.
    LaurentSeries s;
    s.lo = x.lo + y.lo;
    // Example: x = 1 + t, exact, times y = 2 known to top 3, both with lo 0, gives top =
    // min(kExact, 3) = 3, because t^4 of the product would need y's unknown t^4.
    s.top = std::min(x.top + y.lo, y.top + x.lo);
    s.c.resize(KnownOrders(s.lo, s.top, terms));
    for (std::size_t k = 0; k < s.c.size(); ++k) {
        // A convolution of the stored coefficients; i and k - i are offsets from x.lo and y.lo, so
        // k is order s.lo + k.
        for (std::size_t i = 0; i <= k && i < x.c.size(); ++i) {
            if (k - i < y.c.size()) s.c[k] = Plus(s.c[k], Times(x.c[i], y.c[k - i]));
        }
    }
    return Normalised(std::move(s), terms);
}

LaurentSeries Scale(const LaurentSeries& x, Complex factor) {
    LaurentSeries s = x;
    for (Complex& z : s.c) z = Times(z, factor);
    return Normalised(std::move(s), LaurentSeries::kExact);
}

LaurentSeries Divide(const LaurentSeries& x, const LaurentSeries& y, int terms) {
    // q = x / y order by order: q_k = (x_(k + y.lo) - sum_(i>0) y_i q_(k-i)) / y_0,
    // so q is known as far as x is known past y.lo and y past its own lead.
    LaurentSeries q;
    q.lo = x.lo - y.lo;
    // Example: x = 1 over y = t + t^2, both exact, with terms = 3: q.lo = -1, q0 = 1, q1 = (0 -
    // 1*1) / 1 = -1, q2 = (0 - 1*(-1)) / 1 = 1, so q = t^-1 - 1 + t.
    q.top = std::min(x.top - y.lo, q.lo + (y.top - y.lo));
    q.c.resize(KnownOrders(q.lo, q.top, terms));
    for (std::size_t k = 0; k < q.c.size(); ++k) {
        Complex rest = x.At(x.lo + static_cast<int>(k));
        for (std::size_t i = 1; i <= k && i < y.c.size(); ++i) {
            const Complex term = Times(y.c[i], q.c[k - i]);
            rest = {rest.re - term.re, rest.im - term.im};
        }
        // y.c[0] is nonzero because Normalised dropped y's leading zeros.
        q.c[k] = Divide(rest, y.c[0]);
    }
    return Normalised(std::move(q), terms);
}

std::optional<double> PartLimit(const LaurentSeries& x, double Complex::*part, bool unknown_is_zero) {
    // Orders above 0 vanish as t -> 0+, so only orders up to 0 can decide the limit.
    for (std::size_t i = 0; i < x.c.size() && x.lo + static_cast<int>(i) <= 0; ++i) {
        const double value = x.c[i].*part;
        if (std::isnan(value)) return kNaN;
        if (value == 0.0) continue;
        return x.lo + static_cast<int>(i) < 0 ? std::copysign(kInfinity, value) : value;
    }
    // No stored order up to 0 had a nonzero part; when top < 0, an order between top and 0 could
    // still be nonzero.
    if (x.top < 0 && !unknown_is_zero) return std::nullopt;
    return 0.0;
}

std::optional<double> LeadingPart(const LaurentSeries& x, double Complex::*part, bool unknown_is_zero) {
    for (const Complex& z : x.c) {
        if (z.*part != 0.0) return z.*part;  // NaN included
    }
    // With no nonzero part stored, that part is surely zero only for a series exact at every
    // order.
    if (x.top < LaurentSeries::kExact && !unknown_is_zero) return std::nullopt;
    return 0.0;
}

std::optional<double> ImaginaryLogDerivativeLimit(const LaurentSeries& x) {
    // a1 at order lo + 1 must lie within top; At then gives 0 for an a1 that is exact but not
    // stored.
    if (x.Empty() || x.top < x.lo + 1) return std::nullopt;
    return Divide(x.At(x.lo + 1), x.c[0]).im;
}

}  // namespace vesk
