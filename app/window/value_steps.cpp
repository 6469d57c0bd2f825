#include "app/window/value_steps.h"

#include <cmath>
#include <optional>

#include "network/e_series.h"

namespace vesk {
namespace {

constexpr double kPercent = 1.01;
constexpr double kTenth = 1.001;

// The series value next to `value` in `direction`, looked for among the
// decade below `value`, its own and the one above: one of them always holds it.
double NextInSeries(double value, int direction, ESeries series) {
    if (!(value > 0.0) || !std::isfinite(value)) return value;
    const auto digits = ESeriesDigits(series);
    const int places = digits.front() < 100 ? 2 : 3;  // significant digits of the series
    const double exponent = std::floor(std::log10(value)) - (places - 1);
    std::optional<double> next;
    for (int decade = -1; decade <= 1; ++decade) {
        const double unit = std::pow(10.0, exponent + decade);
        for (const int digit : digits) {
            // Through the series' own double, the one its decimal text reads as.
            const double candidate = NearestInSeries(digit * unit, series);
            const bool beyond = direction > 0 ? candidate > value : candidate < value;
            const bool closer = !next || (direction > 0 ? candidate < *next : candidate > *next);
            if (beyond && closer) next = candidate;
        }
    }
    return next.value_or(value);
}

double Scaled(double value, int direction, double ratio) {
    const double moved = direction > 0 ? value * ratio : value / ratio;
    return std::isfinite(moved) ? moved : value;
}

}  // namespace

double SteppedValue(double value, int direction, StepKind kind) {
    if (direction == 0) return value;
    switch (kind) {
        case StepKind::kPercent:
            return Scaled(value, direction, kPercent);
        case StepKind::kTenth:
            return Scaled(value, direction, kTenth);
        case StepKind::kE24:
            return NextInSeries(value, direction, ESeries::E24);
        case StepKind::kE96:
            return NextInSeries(value, direction, ESeries::E96);
    }
    return value;
}

}  // namespace vesk
