/*
 * Picks the value span of an axis: FiniteExtent gathers the data extent, PadLinear or WholeDecades
 * widens it, and ChooseValueRange merges the result with the user's bounds. Widening works on
 * halves of the bounds so that extents near the limits of double stay finite.
 */
#include "plot/value_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {
namespace {

constexpr double kMargin = 0.05;           // of the span, on each side
constexpr double kFlatRelative = 1e-6;     // narrower than this is one value
constexpr double kFlatWidening = 0.1;      // of |v|, on each side of one value

// Widening around the middle that cannot overflow: the half span is formed
// from the halves of the bounds.
ValueRange AroundMiddle(ValueRange r, double half) {
    // Halving each bound first keeps the middle finite even for bounds of -DBL_MAX and DBL_MAX;
    // when the widened range would still overflow, the range comes back unwidened.
    const double middle = r.low / 2 + r.high / 2;
    const ValueRange wide{middle - half, middle + half};
    return std::isfinite(wide.low) && std::isfinite(wide.high) ? wide : r;
}

ValueRange AroundOneValue(double v) {
    // v = 5 gives 4.5 to 5.5; v = 0 gives -1 to 1, since 10% of zero would leave no span.
    const double half = v == 0.0 ? 1.0 : std::fabs(v) * kFlatWidening;
    return {v - half, v + half};
}

double Log10Floor(double v) { return std::pow(10.0, std::floor(std::log10(v))); }
double Log10Ceil(double v) { return std::pow(10.0, std::ceil(std::log10(v))); }

}  // namespace

std::optional<ValueRange> FiniteExtent(std::span<const double> values, bool positive_only) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double v : values) {
        if (!std::isfinite(v) || (positive_only && !(v > 0.0))) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // low and high are still inf and -inf when no value passed the filter, so this test fails
    // exactly when nothing was selected.
    if (!(low <= high)) return std::nullopt;
    return ValueRange{low, high};
}

ValueRange PadLinear(ValueRange extent, double min_span) {
    const double half = extent.high / 2 - extent.low / 2;
    const double magnitude = std::max(std::fabs(extent.low), std::fabs(extent.high));
    // Extent 2 to 4 has half 1 and magnitude 4; 2 is above 4e-6, so it widens around the middle 3
    // by 1.1 on each side, giving 1.9 to 4.1.
    ValueRange r = half * 2 <= magnitude * kFlatRelative ? AroundOneValue(extent.low / 2 + extent.high / 2)
                                                         : AroundMiddle(extent, half * (1 + 2 * kMargin));
    if (r.high / 2 - r.low / 2 < min_span / 2) r = AroundMiddle(r, min_span / 2);
    return r;
}

ValueRange WholeDecades(ValueRange extent) {
    ValueRange r{Log10Floor(extent.low), Log10Ceil(extent.high)};
    // An exact power of ten has equal floor and ceiling, so 100 to 100 stays closed and becomes
    // one decade, 100 to 1000.
    if (!(r.low < r.high)) r.high = r.low * 10;
    return r;
}

ValueRange ChooseValueRange(std::span<const double> values, const RangeRequest& request) {
    const auto usable = [&](std::optional<double> bound) {
        // On a logarithmic axis a bound at or below zero is dropped as if it were not given, and
        // the data supplies that side.
        return bound && std::isfinite(*bound) && (!request.logarithmic || *bound > 0.0) ? bound : std::nullopt;
    };
    std::optional<double> low = usable(request.low);
    std::optional<double> high = usable(request.high);
    if (low && high && *low > *high) std::swap(low, high);
    const auto widen = [&](double v) {
        return request.logarithmic ? WholeDecades({v, v}) : PadLinear({v, v}, request.min_span);
    };

    ValueRange data = request.fallback;
    if (const auto extent = FiniteExtent(values, request.logarithmic)) {
        data = request.logarithmic ? WholeDecades(*extent) : PadLinear(*extent, request.min_span);
    }
    const ValueRange r{low.value_or(data.low), high.value_or(data.high)};
    // A fixed low of 10 above data that ends at 5 gives 10 to 5 here; it is then widened around 10
    // as one value, to 9 to 11 on a linear axis with no minimum span.
    if (r.low < r.high) return r;
    return widen(low ? *low : *high);
}

}  // namespace vesk
