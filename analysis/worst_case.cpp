#include "analysis/worst_case.h"

namespace vesk {
namespace {

// Relative step of the central difference that gives a slope's sign.
constexpr double kSlopeStep = 1e-6;

// The line's worst value as a function of the point values at the nominal
// worst frequencies: the value there, or for a spread the value at the
// maximum less the value at the minimum.
double WorstValueAtNominal(const Ladder& ladder, const LimitLine& line, const LimitOutcome& nominal,
                           const ResponseSetting& setting) {
    const double high = ValueAt(ladder, line, nominal.at_hz, setting);
    if (!IsSpread(line.quantity)) return high;
    return high - ValueAt(ladder, line, nominal.low_at_hz, setting);
}

int WorseningSign(const Ladder& ladder, const LimitLine& line, const LimitOutcome& nominal,
                  const ResponseSetting& setting, const ToleratedValue& value) {
    Ladder moved = ladder;
    double& x = FieldValue(moved.sections[value.section], value.field);
    x = value.nominal * (1.0 + kSlopeStep);
    const double up = WorstValueAtNominal(moved, line, nominal, setting);
    x = value.nominal * (1.0 - kSlopeStep);
    const double down = WorstValueAtNominal(moved, line, nominal, setting);
    const double slope = up - down;
    const bool rises_with_value = !(slope < 0.0);
    // A max bound is broken by a rising worst value, a min bound by a falling one.
    return rises_with_value == (line.bound == LimitBound::kMax) ? 1 : -1;
}

}  // namespace

Ladder CornerLadder(const Ladder& ladder, std::span<const ToleratedValue> values, std::span<const int> signs) {
    Ladder corner = ladder;
    for (std::size_t v = 0; v < values.size(); ++v) {
        FieldValue(corner.sections[values[v].section], values[v].field) =
            values[v].nominal * (1.0 + static_cast<double>(signs[v]) * values[v].tolerance);
    }
    return corner;
}

std::vector<WorstCaseLine> WorstCase(const Ladder& ladder, const Specification& spec, const ResponseSetting& setting,
                                     std::span<const ToleratedValue> values) {
    std::vector<WorstCaseLine> result;
    for (const LimitLine& line : spec.lines) {
        WorstCaseLine worst;
        worst.nominal = CheckLimitLine(ladder, line, setting, Refinement::kRefined);
        for (const ToleratedValue& value : values) {
            worst.signs.push_back(WorseningSign(ladder, line, worst.nominal, setting, value));
        }
        worst.worst_case = CheckLimitLine(CornerLadder(ladder, values, worst.signs), line, setting, Refinement::kRefined);
        result.push_back(std::move(worst));
    }
    return result;
}

}  // namespace vesk
