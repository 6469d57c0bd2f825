#include "network/section_expansions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "network/lossy_expansions.h"
#include "network/section_kinds.h"

namespace vesk {
namespace {

using Expansion = LimitSeries (*)(const Section& s, const ExpansionPoint& at, int terms);

// value in the entry's part (real or imaginary).
Complex InPart(Part part, double value) { return part == Part::kReal ? Complex{value, 0.0} : Complex{0.0, value}; }

// An entry infinite at every frequency, with the sign its formula gives.
LimitSeries Ideal(Part part, double sign) { return LimitSeries::Ideal(InPart(part, std::copysign(1.0, sign))); }

LimitSeries Constant(Part part, double value) {
    return LimitSeries::Regular(LaurentSeries::Monomial(InPart(part, value), 0));
}

// 1 / (w + step*t): a pole at 0 Hz (where the step is 1), else
// (1/w) * sum (-step*t/w)^n, known up to the last of `terms` coefficients.
LaurentSeries InverseOmega(const ExpansionPoint& at, int terms) {
    if (at.w == 0.0) return LaurentSeries::Monomial({1.0 / at.step, 0.0}, -1);
    const double ratio = -at.step / at.w;
    std::vector<Complex> c(static_cast<std::size_t>(terms));
    double power = 1.0 / at.w;
    for (Complex& z : c) {
        z = {power, 0.0};
        power *= ratio;
    }
    LaurentSeries s = LaurentSeries::Polynomial(c, 0);
    s.top = terms - 1;
    return s;
}

// j * k * (w + step*t): a shunt C or series L.
LaurentSeries ImaginaryLinear(double k, const ExpansionPoint& at) {
    return LaurentSeries::Polynomial({{0.0, k * at.w}, {0.0, k * at.step}}, 0);
}

// j * k / (w + step*t): a shunt L or series C with k = -1/L1 or -1/C1.
LaurentSeries ImaginaryInverse(double k, const ExpansionPoint& at, int terms) {
    return Scale(InverseOmega(at, terms), {0.0, k});
}

// The L-C pair's entry -j*p/d with d = p*q*w' - 1/w': the tank (p = L1,
// q = C1) or the branch (p = C1, q = L1). d's constant term is worked out
// as the section's formula does it, so the pole falls where that formula
// gives an infinite entry (its resonance as the rounding sees it).
LaurentSeries PairEntry(double p, double q, const ExpansionPoint& at, int terms) {
    LaurentSeries d;
    if (at.w == 0.0) {
        d = LaurentSeries::Polynomial({{-1.0 / at.step, 0.0}, {0.0, 0.0}, {p * q * at.step, 0.0}}, -1);
    } else {
        const LaurentSeries inverse = InverseOmega(at, terms + 1);
        std::vector<Complex> c(std::max<std::size_t>(inverse.c.size(), 2));
        for (std::size_t n = 0; n < inverse.c.size(); ++n) c[n] = {-inverse.c[n].re, 0.0};
        c[0] = {((p * at.w) * q) - (1.0 / at.w), 0.0};
        c[1].re += p * q * at.step;
        d = LaurentSeries::Polynomial(c, 0);
        d.top = inverse.top;
    }
    return Divide(LaurentSeries::Monomial({0.0, -p}, 0), d, terms);
}

// The tank and the branch with an infinite value: an infinite p leaves
// -j/(q*(w + t)), the other element alone; an infinite q shorts the pair.
LimitSeries PairWithValues(double p, double q, const ExpansionPoint& at, int terms) {
    if (std::isinf(q)) return LimitSeries::Regular(LaurentSeries::Zero());
    if (std::isinf(p)) return LimitSeries::Regular(ImaginaryInverse(-1.0 / q, at, terms));
    return LimitSeries::Regular(PairEntry(p, q, at, terms));
}

// The entry of an element whose value v is 0 in a 1/v formula or infinite
// in a v formula: ideal, with the sign of the entry at w.
LimitSeries InverseElement(double value, const ExpansionPoint& at, int terms) {
    if (value == 0.0) return Ideal(Part::kImaginary, at.w == 0.0 ? -1.0 : -1.0 / (at.w * value));
    return LimitSeries::Regular(ImaginaryInverse(-1.0 / value, at, terms));
}

LimitSeries LinearElement(double value, const ExpansionPoint& at) {
    if (std::isinf(value)) return Ideal(Part::kImaginary, at.w < 0.0 ? -value : value);
    return LimitSeries::Regular(ImaginaryLinear(value, at));
}

// One expansion per row of kSectionKinds, in its order.
constexpr std::array<Expansion, kSectionKinds.size()> kExpansions{
    // Shunt R: 1/R.
    [](const Section& s, const ExpansionPoint&, int) {
        const double y = 1.0 / s.R;
        return std::isinf(y) ? Ideal(Part::kReal, y) : Constant(Part::kReal, y);
    },
    // Series R: R.
    [](const Section& s, const ExpansionPoint&, int) {
        return std::isinf(s.R) ? Ideal(Part::kReal, s.R) : Constant(Part::kReal, s.R);
    },
    // Shunt C and series L: j*w*v.
    [](const Section& s, const ExpansionPoint& at, int) { return LinearElement(s.C1, at); },
    [](const Section& s, const ExpansionPoint& at, int) { return LinearElement(s.L1, at); },
    // Tank and branch.
    [](const Section& s, const ExpansionPoint& at, int terms) { return PairWithValues(s.L1, s.C1, at, terms); },
    [](const Section& s, const ExpansionPoint& at, int terms) { return PairWithValues(s.C1, s.L1, at, terms); },
    // Shunt L and series C: -j/(w*v).
    [](const Section& s, const ExpansionPoint& at, int terms) { return InverseElement(s.L1, at, terms); },
    [](const Section& s, const ExpansionPoint& at, int terms) { return InverseElement(s.C1, at, terms); },
};

static_assert(kSectionKinds[0].code == ShuntResistor && kSectionKinds[1].code == SeriesResistor &&
                  kSectionKinds[2].code == ShuntCapacitor && kSectionKinds[3].code == SeriesInductor &&
                  kSectionKinds[4].code == SeriesParallelLC && kSectionKinds[5].code == ShuntSeriesLC &&
                  kSectionKinds[6].code == ShuntInductor && kSectionKinds[7].code == SeriesCapacitor,
              "kExpansions follows the rows of kSectionKinds");

}  // namespace

ExpansionPoint ExpansionPointAt(double w) { return {w, w == 0.0 ? 1.0 : std::abs(w)}; }

LimitSeries ExpandSectionEntry(const Section& section, const ExpansionPoint& at, int terms) {
    if (HasLoss(section)) return ExpandLossyEntry(section, at, terms);
    LimitSeries entry;
    VisitSectionKind(section.kind, [&](auto row) { entry = kExpansions[decltype(row)::value](section, at, terms); });
    return entry;
}

}  // namespace vesk
