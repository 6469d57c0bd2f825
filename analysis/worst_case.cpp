#include "analysis/worst_case.h"

#include "analysis/point_value_slope.h"

namespace vesk {
namespace {

// The slope of the line's worst value with respect to the value at the
// nominal worst frequencies: of the point value there, or for a spread of
// the value at the maximum less the value at the minimum.
double WorstValueSlope(const Ladder& ladder, const LimitLine& line, const LimitOutcome& nominal,
                       const ResponseSetting& setting, const ToleratedValue& value) {
    const double high = PointValueSlope(ladder, line.quantity, nominal.at_hz, setting, value);
    if (!IsSpread(line.quantity)) return high;
    return high - PointValueSlope(ladder, line.quantity, nominal.low_at_hz, setting, value);
}

int WorseningSign(const Ladder& ladder, const LimitLine& line, const LimitOutcome& nominal,
                  const ResponseSetting& setting, const ToleratedValue& value) {
    const double slope = WorstValueSlope(ladder, line, nominal, setting, value);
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

std::vector<WorstCaseLine> WorstCase(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                                     std::span<const ToleratedValue> values) {
    std::vector<WorstCaseLine> result;
    for (const LimitLine& line : limit_file.lines) {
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
