/*
 * Zooms or pans a sweep by working on its low and high ends, in log10 for a logarithmic scale. It
 * then maps them back and restores the sweep's direction.
 */
#include "app/window/sweep_zoom.h"

#include <cmath>
#include <functional>

namespace vesk {
namespace {

// Applies `change` to the low and high ends in the axis's own coordinate.
SweepEnds Transformed(SweepEnds ends, SweepScale scale, const std::function<void(double&, double&)>& change) {
    const bool logarithmic = scale == SweepScale::kLogarithmic;
    // A downward sweep is swapped to low-high first and swapped back on return.
    const bool downward = ends.from > ends.to;
    double low = downward ? ends.to : ends.from;
    double high = downward ? ends.from : ends.to;
    if (logarithmic) {
        low = std::log10(low);
        high = std::log10(high);
    }
    change(low, high);
    if (logarithmic) {
        low = std::pow(10.0, low);
        high = std::pow(10.0, high);
    }
    return downward ? SweepEnds{high, low} : SweepEnds{low, high};
}

}  // namespace

SweepEnds ZoomEnds(SweepEnds ends, SweepScale scale, double fraction, double factor) {
    return Transformed(ends, scale, [&](double& low, double& high) {
        // With low 0, high 10, fraction 0.25 and factor 0.5: centre 2.5, low 1.25, high 6.25.
        const double centre = low + fraction * (high - low);
        low = centre + (low - centre) * factor;
        high = centre + (high - centre) * factor;
    });
}

SweepEnds PanEnds(SweepEnds ends, SweepScale scale, double fraction) {
    return Transformed(ends, scale, [&](double& low, double& high) {
        // On a log axis from 100 to 1000 Hz, fraction 0.5 shifts by half a decade, to about 316
        // and 3162 Hz.
        const double shift = fraction * (high - low);
        low += shift;
        high += shift;
    });
}

}  // namespace vesk
