// An axis of the engineering frame: the range it shows, linear or
// logarithmic, and its ticks with their labels.
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analysis/frequency_sweep.h"
#include "plot/value_range.h"

namespace vesk {

enum class AxisScale { kLinear, kLogarithmic };

struct AxisTick {
    double value = 0.0;
    bool major = true;  // minor ticks are the 2..9 lines of a logarithmic axis
    std::string label;  // empty: a grid line only
};

// Where a value lies on an axis, as a linear map of the value or of its
// logarithm, worked out once for a whole curve.
struct AxisMap {
    bool logarithmic = false;
    double origin = 0.0;
    double span = 1.0;

    double Fraction(double value) const { return ((logarithmic ? std::log10(value) : value) - origin) / span; }
};

struct Axis {
    AxisScale scale = AxisScale::kLinear;
    double low = 0.0;  // low < high; both above zero when logarithmic
    double high = 1.0;
    std::vector<AxisTick> ticks;

    // Where `value` lies: 0 at low, 1 at high, beyond them outside the
    // range, -+infinity for -+infinity (and for 0 on a logarithmic axis),
    // NaN for NaN (and for a negative value on a logarithmic axis).
    AxisMap Map() const;
    double Fraction(double value) const { return Map().Fraction(value); }
};

// How a value axis chooses its steps and writes its labels.
enum class TickSteps { kDecimal, kPhase };  // 1-2-5, or 45/90/180-based degrees
enum class TickLabels { kFixed, kSi };      // "-12.5", or "2.5μ"

// The frequency axis over the sweep's ends, increasing whichever way the
// sweep runs, linear or logarithmic as the sweep, drawn over `pixels`, with
// labels in SI form. Equal ends are widened as a single value (linear) or
// to half and twice it (logarithmic).
Axis MakeFrequencyAxis(SweepEnds ends, SweepScale scale, int pixels);

struct ValueAxisStyle {
    AxisScale scale = AxisScale::kLinear;
    TickSteps steps = TickSteps::kDecimal;
    TickLabels labels = TickLabels::kFixed;
};

// A value axis over `range` (from ChooseValueRange), drawn over `pixels`.
// Linear: 1-2-5 (or phase) steps, at most one tick per 30 pixels and ten
// intervals; logarithmic: LogTicks.
Axis MakeValueAxis(ValueRange range, const ValueAxisStyle& style, int pixels);

}  // namespace vesk
