// The line of the markers placed on a frequency graph: each marker's values,
// their differences, and for the views of a gain the figures of the curve
// (its -3 dB frequencies, the passband ripple, the attenuation below the peak
// at each marker). Read from the analysis, never from the picture.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/window/graph_readout.h"

namespace vesk {

// The line for markers at sweep points `markers` (one or two, A first);
// empty for none.
std::string MarkerReadout(const FrequencyGraphValues& values, std::span<const std::size_t> markers);

// The gain in dB at each sweep point of a view that shows one (level and
// Bode: the negated level); nothing for the other views.
std::optional<std::vector<double>> GainOfView(const FrequencyGraphValues& values);

// The sweep point nearest `hz`; nothing for an empty sweep or a frequency
// outside it.
std::optional<std::size_t> PointNearest(const FrequencyAnalysis& analysis, double hz);

}  // namespace vesk
