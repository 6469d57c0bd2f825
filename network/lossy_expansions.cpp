#include "network/lossy_expansions.h"

#include <cmath>
#include <limits>
#include <utility>

#include "network/lossy_sections.h"
#include "network/section_kinds.h"

namespace vesk {
namespace {

// d^order * series, d -> 0 the scale of the ideal elements: an inductor or
// a capacitor of infinite value is order -1, one of value 0 order +1, each
// with the direction of its loss and reactance; any other is order 0.
struct ScaledSeries {
    int order = 0;
    LaurentSeries series;
};

// The element's own entry r + j*w'*x (or g + j*w'*x) at w' = w + step*t:
// linear in w', the lossy formula at w and its slope times the step.
LaurentSeries ElementSeries(double value, const Loss& loss, const ExpansionPoint& at) {
    const LossyEntry e = lossy::Lossy(value, loss, Omega{at.w, 1.0 / at.w, at.w == 0.0});
    return LaurentSeries::Polynomial({e.entry, {at.step * e.derivative.re, at.step * e.derivative.im}}, 0);
}

ScaledSeries Element(double value, const Loss& loss, const ExpansionPoint& at) {
    if (value == 0.0 || std::isinf(value)) {
        return {value == 0.0 ? 1 : -1, ElementSeries(std::copysign(1.0, value), loss, at)};
    }
    return {0, ElementSeries(value, loss, at)};
}

// The arithmetic of lossy::Compose on scaled series. As d -> 0 the lowest
// order of a sum decides alone, as the ideal sections' expansions take an
// infinite element of a tank or branch.
struct SeriesParts {
    const Section& s;
    const ExpansionPoint& at;
    int terms;

    ScaledSeries Inductor() const { return Element(s.L1, s.L1_loss, at); }
    ScaledSeries Capacitor() const { return Element(s.C1, s.C1_loss, at); }

    ScaledSeries Sum(const ScaledSeries& x, const ScaledSeries& y) const {
        if (x.order != y.order) return x.order < y.order ? x : y;
        return {x.order, Add(x.series, y.series, terms)};
    }

    // A sum that cancels to zero at every known order has no reciprocal that
    // a series can give: its limits come out NaN.
    ScaledSeries Inverse(const ScaledSeries& x) const {
        if (x.series.Empty()) {
            constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
            return {0, LaurentSeries::Monomial({kNaN, kNaN}, 0)};
        }
        return {-x.order, Divide(LaurentSeries::Monomial({1.0, 0.0}, 0), x.series, terms)};
    }
};

// An entry of order +1 vanishes with d, as an ideal section's exact zero.
LimitSeries AsLimitSeries(ScaledSeries x) {
    if (x.order > 0) return LimitSeries::Regular(LaurentSeries::Zero());
    return {x.order, {std::move(x.series)}};
}

}  // namespace

LimitSeries ExpandLossyEntry(const Section& section, const ExpansionPoint& at, int terms) {
    ScaledSeries entry;
    VisitSectionKind(section.kind, [&](auto row) {
        entry = lossy::Compose<kSectionKinds[decltype(row)::value].code>(SeriesParts{section, at, terms});
    });
    return AsLimitSeries(std::move(entry));
}

}  // namespace vesk
