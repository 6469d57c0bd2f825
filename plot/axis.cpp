#include "plot/axis.h"

#include <algorithm>
#include <cmath>

#include "plot/axis_ticks.h"
#include "plot/number_format.h"
#include "plot/si_format.h"

namespace vesk {
namespace {

constexpr int kMaxIntervals = 10;
constexpr int kMinTickGap = 30;  // pixels between labelled linear ticks
constexpr double kLogWidening = 2.0;

// Tick values are the doubles nearest to short decimals, which fifteen
// significant digits give back exactly.
constexpr int kLabelDigits = 15;

std::string Label(double value, TickLabels style, int decimals) {
    return style == TickLabels::kSi ? FormatSi(value, kLabelDigits) : FormatFixed(value, decimals, 1);
}

std::vector<AxisTick> LinearTicks(ValueRange r, TickSteps steps, TickLabels labels, int pixels) {
    const int intervals = std::clamp(pixels / kMinTickGap, 2, kMaxIntervals);
    const double span = r.high - r.low;
    if (!(std::isfinite(span) && span > 0)) return {};  // bounds too far apart for steps
    const DecimalStep step = steps == TickSteps::kPhase ? PhaseStep(span, intervals) : NiceStep(span, intervals);
    const int decimals = std::max(0, -step.exponent);
    std::vector<AxisTick> ticks;
    for (const double v : StepMultiples(r.low, r.high, step)) {
        ticks.push_back({v, true, Label(v, labels, decimals)});
    }
    return ticks;
}

std::vector<AxisTick> LogarithmicTicks(ValueRange r, int pixels) {
    std::vector<AxisTick> ticks;
    for (const LogTick& t : LogTicks(r.low, r.high, pixels)) {
        ticks.push_back({t.value, t.major, t.labelled ? FormatSi(t.value, kLabelDigits) : std::string()});
    }
    return ticks;
}

}  // namespace

AxisMap Axis::Map() const {
    if (scale == AxisScale::kLogarithmic) {
        const double log_low = std::log10(low);
        return {true, log_low, std::log10(high) - log_low};
    }
    return {false, low, high - low};
}

Axis MakeFrequencyAxis(SweepEnds ends, SweepScale scale, int pixels) {
    const auto [from, to] = std::minmax(ends.from, ends.to);
    ValueRange r{from, to};
    const bool logarithmic = scale == SweepScale::kLogarithmic;
    if (!(r.low < r.high)) r = logarithmic ? ValueRange{from / kLogWidening, from * kLogWidening} : PadLinear(r, 0.0);
    // Ends a sweep cannot have (infinite ones, or a log sweep's at or below
    // zero): an axis that shows nothing of them rather than none.
    if (!(std::isfinite(r.low) && std::isfinite(r.high) && r.low < r.high && (!logarithmic || r.low > 0))) {
        r = {1.0, 10.0};
    }
    const ValueAxisStyle style{logarithmic ? AxisScale::kLogarithmic : AxisScale::kLinear, TickSteps::kDecimal,
                               TickLabels::kSi};
    return MakeValueAxis(r, style, pixels);
}

Axis MakeValueAxis(ValueRange range, const ValueAxisStyle& style, int pixels) {
    Axis axis{style.scale, range.low, range.high, {}};
    axis.ticks = style.scale == AxisScale::kLogarithmic ? LogarithmicTicks(range, pixels)
                                                        : LinearTicks(range, style.steps, style.labels, pixels);
    return axis;
}

}  // namespace vesk
