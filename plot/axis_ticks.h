// Where the ticks of an axis go: steps of 1, 2 or 5 times a power of ten,
// phase steps of 45, 90 or 180 degrees times 1, 2 or 5 times a power of ten,
// and the decades of a logarithmic axis with their 2 to 9 multiples.
#pragma once

#include <cstdint>
#include <vector>

namespace vesk {

// A step of mantissa * 10^exponent, kept in decimal so that its multiples
// are the doubles nearest to the decimal values (3 * 0.1 is 0.3, not
// 0.30000000000000004).
struct DecimalStep {
    std::int64_t mantissa = 1;
    int exponent = 0;

    double Value() const { return Multiple(1); }
    // k times the step, rounded once.
    double Multiple(std::int64_t k) const;
    friend bool operator==(const DecimalStep&, const DecimalStep&) = default;
};

// The smallest step of 1, 2 or 5 times a power of ten that divides `span`
// (> 0, finite) into at most `max_intervals` (>= 1) intervals.
DecimalStep NiceStep(double span, int max_intervals);

// The same for angles in degrees: 45, 90, then 180, 360, 900, 1800, ...
DecimalStep PhaseStep(double span, int max_intervals);

// The multiples of `step` from `low` to `high`, both included; a multiple
// within a billionth of a step outside still counts, so that bounds computed
// with a rounding error keep their tick.
std::vector<double> StepMultiples(double low, double high, DecimalStep step);

struct LogTick {
    double value = 0.0;
    bool major = false;     // a decade (or, on a short axis, a labelled 1-2-5 value)
    bool labelled = false;
    friend bool operator==(const LogTick&, const LogTick&) = default;
};

// The ticks of a logarithmic axis from `low` to `high` (0 < low < high)
// drawn over `pixels`, in increasing order: a labelled major tick at each
// decade, minor ones at 2..9 times it. Where decades lie closer than 40
// pixels, only every 2nd, 5th, 10th, 20th, ... decade is labelled; closer
// than 25 pixels they lose their minor ticks, closer than 5 their unlabelled
// decade lines. An axis of fewer than two decades also labels 2 and 5 times
// each decade; one that still has fewer than two labels gets labelled 1-2-5
// steps instead.
std::vector<LogTick> LogTicks(double low, double high, int pixels);

}  // namespace vesk
