#include "network/ladder_phase.h"

#include <cassert>
#include <cmath>

#include "network/section_kinds.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

// coefficient * s^power, the leading term of a function of s toward s = 0+;
// a zero coefficient is the zero function.
struct LeadingTerm {
    double coefficient = 0.0;
    int power = 0;
};

LeadingTerm Plus(LeadingTerm x, LeadingTerm y) {
    if (x.coefficient == 0.0) return y;
    if (y.coefficient == 0.0 || x.power < y.power) return x;
    if (y.power < x.power) return y;
    return {x.coefficient + y.coefficient, x.power};
}

LeadingTerm Times(LeadingTerm x, LeadingTerm y) {
    if (x.coefficient == 0.0 || y.coefficient == 0.0) return {};
    return {x.coefficient * y.coefficient, x.power + y.power};
}

// The section's impedance (series arm) or admittance (shunt arm) toward 0 Hz.
LeadingTerm SectionLeadingTerm(const Section& s) {
    switch (s.kind) {
        case ShuntResistor: return {1.0 / s.R, 0};
        case SeriesResistor: return {s.R, 0};
        case ShuntCapacitor:
        case ShuntSeriesLC: return {s.C1, 1};
        case SeriesInductor:
        case SeriesParallelLC: return {s.L1, 1};
        case ShuntInductor: return {1.0 / s.L1, -1};
        case SeriesCapacitor: return {1.0 / s.C1, -1};
    }
    assert(false && "section kinds must be checked with FindTypeError first");
    return {};
}

Arm ArmOf(const Section& section) {
    Arm arm = Arm::kSeries;
    VisitSectionKind(section.kind, [&](auto row) { arm = kSectionKinds[decltype(row)::value].arm; });
    return arm;
}

// Whether the section resonates on the axis: a tank or a branch of finite,
// positive values.
bool Resonates(const Section& s) {
    return (s.kind == SeriesParallelLC || s.kind == ShuntSeriesLC) && s.L1 > 0.0 && s.C1 > 0.0 &&
           std::isfinite(s.L1) && std::isfinite(s.C1);
}

}  // namespace

PhaseLandmarks LadderPhaseLandmarks(const Ladder& ladder) {
    PhaseLandmarks landmarks;
    // The chain's first row: a series section adds A*Z to B, a shunt one B*Y to A.
    LeadingTerm a{1.0, 0};
    LeadingTerm b{};
    bool finite = true;
    for (const Section& section : ladder.sections) {
        const LeadingTerm term = SectionLeadingTerm(section);
        finite = finite && std::isfinite(term.coefficient);
        if (ArmOf(section) == Arm::kSeries) {
            b = Plus(b, Times(a, term));
        } else {
            a = Plus(a, Times(b, term));
        }
        if (Resonates(section)) landmarks.pole_candidates.push_back(1.0 / std::sqrt(section.L1 * section.C1) / TwoPi);
    }
    if (finite && std::isfinite(a.coefficient) && a.coefficient != 0.0) {
        landmarks.dc_order = -a.power;
        landmarks.dc_negative = a.coefficient < 0.0;
    }
    return landmarks;
}

std::vector<double> LadderPhaseDegrees(const Ladder& ladder, std::span<const double> frequencies,
                                       std::span<const ChainWithDerivative> chains) {
    std::vector<ASample> samples;
    samples.reserve(chains.size());
    for (const ChainWithDerivative& chain : chains) samples.push_back({chain.value.A, chain.derivative.A});
    const AProbe probe = [&](double f) {
        const ChainWithDerivative chain = ComputeLadderChain(ladder, f);
        return ASample{chain.value.A, chain.derivative.A};
    };
    return FollowPhaseDegrees(probe, LadderPhaseLandmarks(ladder), frequencies, samples);
}

}  // namespace vesk
