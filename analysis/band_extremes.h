// The largest and the smallest value of a quantity over a closed band: from
// its samples on a grid that includes both ends, and refined between them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace vesk {

enum class Extremum { kLargest, kSmallest };

// A value and the frequency where it occurs; NaN for a band without values.
struct Extreme {
    double value;
    double at_hz;
};

// The index of the first largest (or smallest) of the values, NaN ones
// skipped; nothing when no value is above -inf (below +inf for the
// smallest).
std::optional<std::size_t> FirstExtremeIndex(std::span<const double> values, Extremum which);

// The first largest (or smallest) of the values, NaN ones skipped.
Extreme SampledExtreme(std::span<const double> frequencies, std::span<const double> values, Extremum which);

// SampledExtreme, then every local extreme of the samples refined by a
// golden-section search between its neighbours (a band end: between it and
// its one neighbour) down to 1e-10 relative in frequency, so that a peak or
// a notch between two samples is found. `value_at` evaluates one frequency.
Extreme RefinedExtreme(std::span<const double> frequencies, std::span<const double> values, Extremum which,
                       const std::function<double(double)>& value_at);

}  // namespace vesk
