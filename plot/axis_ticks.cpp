#include "plot/axis_ticks.h"

#include <array>
#include <cmath>

namespace vesk {
namespace {

constexpr double kTickTolerance = 1e-9;  // of a step
constexpr double kLabelledDecadeGap = 40.0;  // pixels between labelled decades
constexpr double kMinorTickDecade = 25.0;    // pixels a decade needs for its minor ticks
constexpr double kDecadeLineGap = 5.0;       // pixels between unlabelled decade lines
constexpr int kLinearFallbackIntervals = 5;
constexpr double kMaxMultiple = 1e15;

// 10^n; exact up to 10^22, and a negative power is one correctly rounded
// division by an exact one.
double PowerOfTen(int n) {
    if (n >= 0) return std::pow(10.0, n);
    return 1.0 / std::pow(10.0, -n);
}

// The first of `mantissas` * 10^e, over increasing e from a power well
// below `least` (> 0), that is at least `least`.
template <std::size_t N>
DecimalStep FirstStepAtLeast(double least, const std::array<std::int64_t, N>& mantissas) {
    int exponent = static_cast<int>(std::floor(std::log10(least))) - 2;
    for (;; ++exponent) {
        for (const std::int64_t m : mantissas) {
            const DecimalStep step{m, exponent};
            if (step.Value() >= least * (1.0 - kTickTolerance)) return step;
        }
    }
}

}  // namespace

double DecimalStep::Multiple(std::int64_t k) const {
    const double units = static_cast<double>(k * mantissa);
    return exponent >= 0 ? units * PowerOfTen(exponent) : units / PowerOfTen(-exponent);
}

DecimalStep NiceStep(double span, int max_intervals) {
    return FirstStepAtLeast(span / max_intervals, std::array<std::int64_t, 3>{1, 2, 5});
}

DecimalStep PhaseStep(double span, int max_intervals) {
    const double least = span / max_intervals;
    if (least <= 45.0) return {45, 0};
    if (least <= 90.0) return {90, 0};
    return FirstStepAtLeast(least, std::array<std::int64_t, 3>{18, 36, 90});
}

std::vector<double> StepMultiples(double low, double high, DecimalStep step) {
    const double size = step.Value();
    // Far more multiples than any axis shows: none rather than a long loop.
    if (!(std::fabs(low / size) < kMaxMultiple && std::fabs(high / size) < kMaxMultiple)) return {};
    const auto first = static_cast<std::int64_t>(std::ceil(low / size - kTickTolerance));
    const auto last = static_cast<std::int64_t>(std::floor(high / size + kTickTolerance));
    std::vector<double> values;
    for (std::int64_t k = first; k <= last; ++k) values.push_back(step.Multiple(k));
    return values;
}

std::vector<LogTick> LogTicks(double low, double high, int pixels) {
    const double log_low = std::log10(low);
    const double log_high = std::log10(high);
    const double decade_pixels = pixels / (log_high - log_low);
    // Label every `every`-th decade, `every` being 1, 2, 5, 10, ...
    const std::int64_t every =
        decade_pixels < kLabelledDecadeGap
            ? static_cast<std::int64_t>(std::llround(NiceStep(kLabelledDecadeGap / decade_pixels, 1).Value()))
            : 1;
    const bool minor = decade_pixels >= kMinorTickDecade;
    const bool short_axis = log_high - log_low < 2.0;
    const int first_decade = static_cast<int>(std::floor(log_low + kTickTolerance));
    const int last_decade = static_cast<int>(std::floor(log_high + kTickTolerance));

    std::vector<LogTick> ticks;
    int labels = 0;
    const auto inside = [&](double v) {
        const double l = std::log10(v);
        return l >= log_low - kTickTolerance && l <= log_high + kTickTolerance;
    };
    for (int n = first_decade; n <= last_decade; ++n) {
        const double decade = PowerOfTen(n);
        const bool labelled = n % every == 0;
        if (inside(decade) && (labelled || decade_pixels >= kDecadeLineGap)) {
            ticks.push_back({decade, true, labelled});
            labels += labelled ? 1 : 0;
        }
        if (!minor) continue;
        for (int m = 2; m <= 9; ++m) {
            const double value = m * decade;
            if (!inside(value)) continue;
            const bool named = short_axis && (m == 2 || m == 5);
            ticks.push_back({value, false, named});
            labels += named ? 1 : 0;
        }
    }
    if (labels >= 2) return ticks;
    // Less than a labelled pair: plain 1-2-5 steps, placed logarithmically.
    ticks.clear();
    for (const double v : StepMultiples(low, high, NiceStep(high - low, kLinearFallbackIntervals))) {
        ticks.push_back({v, true, true});
    }
    return ticks;
}

}  // namespace vesk
