#include "network/ladder_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "network/ladder.h"
#include "network/limit_series.h"
#include "network/section_expansions.h"
#include "network/section_kinds.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Complex kNaNComplex{kNaN, kNaN};

// Coefficients carried per series: doubled until every limit asked for is
// decided (leading terms that cancel use up the lower ones).
constexpr int kFirstTerms = 8;
constexpr int kMostTerms = 64;

// The chain's entries are 2^exponent times these series, so that a long
// ladder's product does not overflow; ratios of entries do not see the
// power. `step` is the unit of t in rad/s (section_expansions.h).
struct SeriesChain {
    LimitSeries A;
    LimitSeries B;
    LimitSeries C;
    LimitSeries D;
    int exponent = 0;
    double step = 1.0;
};

// Above this the four series are scaled down together by a power of two.
constexpr int kLargestExponent = 512;

void KeepInRange(SeriesChain& p) {
    const double largest = std::max({LargestPart(p.A), LargestPart(p.B), LargestPart(p.C), LargestPart(p.D)});
    if (!(largest > std::ldexp(1.0, kLargestExponent)) || std::isinf(largest)) return;
    const int e = std::ilogb(largest);
    const Complex scale{std::ldexp(1.0, -e), 0.0};
    for (LimitSeries* entry : {&p.A, &p.B, &p.C, &p.D}) *entry = Scale(*entry, scale);
    p.exponent += e;
}

Arm ArmOf(ElementType kind) {
    Arm arm = Arm::kSeries;
    VisitSectionKind(kind, [&](auto row) { arm = kSectionKinds[decltype(row)::value].arm; });
    return arm;
}

// The product M0*M1*... with each section's entry as a series: a series
// section [1 z; 0 1] changes the second column, a shunt one [1 0; y 1] the
// first.
SeriesChain ExpandLadder(const Ladder& ladder, double f, int terms) {
    const ExpansionPoint at = ExpansionPointAt(f * TwoPi);
    const LimitSeries one = LimitSeries::Regular(LaurentSeries::Monomial({1.0, 0.0}, 0));
    SeriesChain p{one, {}, {}, one, 0, at.step};
    for (const Section& section : ladder.sections) {
        const LimitSeries entry = ExpandSectionEntry(section, at, terms);
        if (ArmOf(section.kind) == Arm::kSeries) {
            p.B = Add(p.B, Multiply(p.A, entry, terms), terms);
            p.D = Add(p.D, Multiply(p.C, entry, terms), terms);
        } else {
            p.A = Add(p.A, Multiply(p.B, entry, terms), terms);
            p.C = Add(p.C, Multiply(p.D, entry, terms), terms);
        }
        KeepInRange(p);
    }
    return p;
}

// The ladder's series at one point, worked out for as many terms as a limit
// has needed so far.
class Expansions {
public:
    Expansions(const Ladder& ladder, double f) : ladder_(ladder), f_(f) {}

    // limit(chain, terms, last) with more terms until it is decided; on the
    // last try (the most terms) a coefficient still unknown counts as zero.
    template <typename Value, typename Limit>
    Value Decide(Limit limit, Value undecided) {
        std::size_t level = 0;
        for (int terms = kFirstTerms; terms <= kMostTerms; terms *= 2, ++level) {
            if (level == chains_.size()) chains_.push_back(ExpandLadder(ladder_, f_, terms));
            if (const std::optional<Value> value = limit(chains_[level], terms, terms == kMostTerms)) return *value;
        }
        return undecided;
    }

    Complex Entry(LimitSeries SeriesChain::*entry) {
        const auto scaled = [&](const SeriesChain& p, int, bool last) -> std::optional<Complex> {
            const std::optional<Complex> limit = Limit(p.*entry, last);
            if (!limit) return std::nullopt;
            return Complex{std::ldexp(limit->re, p.exponent), std::ldexp(limit->im, p.exponent)};
        };
        return Decide(scaled, kNaNComplex);
    }
    Complex InputImpedance() {
        return Decide([](const SeriesChain& p, int terms, bool last) { return RatioLimit(p.A, p.C, terms, last); },
                      kNaNComplex);
    }
    double GroupDelay() {
        // d/dw = (1/step) d/dt.
        const auto delay = [](const SeriesChain& p, int, bool last) -> std::optional<double> {
            const std::optional<double> per_step = ImaginaryLogDerivativeLimit(p.A, last);
            if (!per_step) return std::nullopt;
            return *per_step / p.step;
        };
        return Decide(delay, kNaN);
    }
    SParameters ScatteringParameters(const Ports& ports);

private:
    const Ladder& ladder_;
    double f_;
    std::vector<SeriesChain> chains_;
};

// As ComputeSParameters: with equal ports z0, delta = A + B/z0 + C*z0 + D,
// S21 = S12 = 2/delta; with unequal ones the entries normalised to them
// first (A*r, B/sqrt(R1*R2), C*sqrt(R1*R2), D/r, r = sqrt(R2/R1)).
SParameters Expansions::ScatteringParameters(const Ports& ports) {
    const bool equal = ports.source == ports.load;
    const double root = equal ? ports.source : std::sqrt(ports.source * ports.load);
    const double ratio = equal ? 1.0 : std::sqrt(ports.load / ports.source);
    const auto ratio_limit = [&](auto numerator) {
        return Decide(
            [&](const SeriesChain& p, int terms, bool last) {
                const LimitSeries a = equal ? p.A : Scale(p.A, {ratio, 0.0});
                const LimitSeries b = Scale(p.B, {1.0 / root, 0.0});
                const LimitSeries c = Scale(p.C, {root, 0.0});
                const LimitSeries d = equal ? p.D : Scale(p.D, {1.0 / ratio, 0.0});
                const LimitSeries delta = Add(Add(Add(a, b, terms), c, terms), d, terms);
                return RatioLimit(numerator(a, b, c, d, terms), delta, terms, last);
            },
            kNaNComplex);
    };
    using Series = const LimitSeries&;
    const Complex s21 = ratio_limit([](Series, Series, Series, Series, int) {
        return LimitSeries::Regular(LaurentSeries::Monomial({2.0, 0.0}, 0));
    });
    const Complex s11 = ratio_limit([](Series a, Series b, Series c, Series d, int terms) {
        return Subtract(Subtract(Add(a, b, terms), c, terms), d, terms);
    });
    const Complex s22 = ratio_limit([](Series a, Series b, Series c, Series d, int terms) {
        return Add(Subtract(Subtract(b, a, terms), c, terms), d, terms);
    });
    return {s11, s21, s21, s22};
}

bool IsFinite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

bool HasSectionWith(const Ladder& ladder, bool (*has)(const SectionKind& kind)) {
    for (const Section& section : ladder.sections) {
        bool found = false;
        VisitSectionKind(section.kind, [&](auto row) { found = has(kSectionKinds[decltype(row)::value]); });
        if (found) return true;
    }
    return false;
}

// At 0 Hz a shunt L or series C holds a large finite stand-in for its
// infinite entry, so every entry built on it is wrong there.
bool HasFixedEntryAt(const Ladder& ladder, double f) {
    return f == 0.0 && HasSectionWith(ladder, [](const SectionKind& k) { return k.fixed_at_dc && k.dc_entry != 0.0; });
}

// At 0 Hz the tank, branch, shunt L and series C hold a derivative of 0.
bool HasFixedDerivativeAt(const Ladder& ladder, double f) {
    return f == 0.0 && HasSectionWith(ladder, [](const SectionKind& k) { return k.fixed_at_dc; });
}

// The cheap look first: most points are neither at 0 Hz nor give a value
// that is not finite.
bool MayBeLimitPoint(double f, bool all_finite) { return f == 0.0 || !all_finite; }

}  // namespace

bool IsLimitPoint(const Ladder& ladder, double f) {
    if (!std::isfinite(f) || ladder.sections.empty()) return false;
    return f == 0.0 || HasOpenOrShortSection(ladder, f);
}

void MendAtLimitPoint(const Ladder& ladder, double f, ChainQuantities& values) {
    ChainMatrix& m = values.chain;
    const bool all_finite = IsFinite(m.A) && IsFinite(m.B) && IsFinite(m.C) && IsFinite(m.D) &&
                            IsFinite(values.input_impedance) && std::isfinite(values.group_delay);
    if (!MayBeLimitPoint(f, all_finite) || !IsLimitPoint(ladder, f)) return;
    const bool fixed_entry = HasFixedEntryAt(ladder, f);
    const bool fixed_derivative = HasFixedDerivativeAt(ladder, f);
    if (all_finite && !fixed_entry && !fixed_derivative) return;  // 0 Hz, where the product's values hold
    Expansions limits(ladder, f);
    const auto mend = [&](Complex& entry, LimitSeries SeriesChain::*series) {
        if (fixed_entry || !IsFinite(entry)) entry = limits.Entry(series);
    };
    mend(m.A, &SeriesChain::A);
    mend(m.B, &SeriesChain::B);
    mend(m.C, &SeriesChain::C);
    mend(m.D, &SeriesChain::D);
    if (fixed_entry || !IsFinite(values.input_impedance)) values.input_impedance = limits.InputImpedance();
    if (fixed_derivative || !std::isfinite(values.group_delay)) {
        values.group_delay = limits.GroupDelay();
    }
}

SParameters SParametersAt(const Ladder& ladder, double f, const ChainMatrix& chain, double z0) {
    return SParametersAt(ladder, f, chain, Ports{z0, z0});
}

SParameters SParametersAt(const Ladder& ladder, double f, const ChainMatrix& chain, const Ports& ports) {
    const SParameters s = ComputeSParameters(chain, ports);
    const bool chain_finite = IsFinite(chain.A) && IsFinite(chain.B) && IsFinite(chain.C) && IsFinite(chain.D);
    const bool all_finite = chain_finite && IsFinite(s.s11) && IsFinite(s.s21) && IsFinite(s.s22);
    if (!MayBeLimitPoint(f, all_finite) || !IsLimitPoint(ladder, f)) return s;
    if (all_finite && !HasFixedEntryAt(ladder, f)) return s;  // 0 Hz, where the product's values hold
    // A chain with an infinite entry (or one that stands for it) gives no S
    // entry that can be trusted: all of them are the limits then; a finite
    // chain keeps its finite entries.
    const SParameters limits = Expansions(ladder, f).ScatteringParameters(ports);
    if (!chain_finite || HasFixedEntryAt(ladder, f)) return limits;
    SParameters mended = s;
    for (auto entry : {&SParameters::s11, &SParameters::s21, &SParameters::s12, &SParameters::s22}) {
        if (!IsFinite(s.*entry)) mended.*entry = limits.*entry;
    }
    return mended;
}

ChainQuantities ComputeChainLimits(const Ladder& ladder, double f) {
    Expansions limits(ladder, f);
    return {{limits.Entry(&SeriesChain::A), limits.Entry(&SeriesChain::B), limits.Entry(&SeriesChain::C),
             limits.Entry(&SeriesChain::D)},
            limits.InputImpedance(),
            limits.GroupDelay()};
}

SParameters ComputeSParameterLimits(const Ladder& ladder, double f, double z0) {
    return Expansions(ladder, f).ScatteringParameters(Ports{z0, z0});
}

}  // namespace vesk
