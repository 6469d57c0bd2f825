// The span a value axis covers: the extent of the finite values with a small
// margin, or bounds the user fixed, or a default when nothing is finite.
#pragma once

#include <optional>
#include <span>

namespace vesk {

struct ValueRange {
    double low = 0.0;
    double high = 1.0;
    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The smallest and largest finite values (only those above zero when
// `positive_only`); none when there are none.
std::optional<ValueRange> FiniteExtent(std::span<const double> values, bool positive_only);

// Linear: the extent widened by 5% of its span on each side. An extent
// narrower than a millionth of its magnitude counts as one value v and
// becomes v -+ 10% of |v| (-+ 1 around 0); the result is then widened
// around its middle to at least `min_span`.
ValueRange PadLinear(ValueRange extent, double min_span);

// Logarithmic (0 < low <= high): out to whole decades, at least one.
ValueRange WholeDecades(ValueRange extent);

// The range a value axis shows: `low` and `high` where given (on a
// logarithmic axis only where above zero), the padded extent of the values
// for the bound that is not, `fallback` when no value is finite. Fixed
// bounds in the wrong order are swapped; a range that closes up (equal
// bounds, or a fixed bound beyond the data) is widened around its bound as
// a single value.
struct RangeRequest {
    bool logarithmic = false;
    double min_span = 0.0;  // linear only
    ValueRange fallback;
    std::optional<double> low;
    std::optional<double> high;
};
ValueRange ChooseValueRange(std::span<const double> values, const RangeRequest& request);

}  // namespace vesk
