// The standard value series of IEC 60063 (E3 to E192): the values a
// resistor, inductor or capacitor is made in, the same in every decade. The
// series up to E24 have two significant digits, E48 to E192 three.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vesk {

enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr ESeries kESeries[] = {ESeries::E3,  ESeries::E6,  ESeries::E12, ESeries::E24,
                                       ESeries::E48, ESeries::E96, ESeries::E192};

// "E24" and so on.
std::string_view ESeriesName(ESeries series);
std::optional<ESeries> ESeriesNamed(std::string_view name);

// The series' values in one decade as whole numbers of significant digits,
// rising: 10, 11, 12, ... 91 for E24; 100, 102, ... 976 for E96.
std::span<const int> ESeriesDigits(ESeries series);

// The value of the series nearest to `value` by ratio, in any decade: the v
// with the smallest |log(value/v)|. A value exactly halfway by ratio between
// two of the series (value squared equal to their product) takes the lower
// one. Each value is the double nearest its decimal text ("4.7e-06" for
// 4.7 µF), so it is written back as that text. `value` must be finite and
// above 0; beyond the largest finite value of the series, or below the
// smallest above 0, the nearest one that a double holds is taken.
double NearestInSeries(double value, ESeries series);

}  // namespace vesk
