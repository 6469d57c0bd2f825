#include "network/e_series.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace vesk {
namespace {

// IEC 60063, each series' values in one decade. Where the series up to E24
// differ from the rounded geometric steps (2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7
// and 8.2), and E192's 9.20, the standard's values are kept.
constexpr int kE3[] = {10, 22, 47};
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                        215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                        464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct SeriesRow {
    ESeries series;
    std::string_view name;
    std::span<const int> digits;
};

constexpr std::array kSeriesRows{
    SeriesRow{ESeries::E3, "E3", kE3},    SeriesRow{ESeries::E6, "E6", kE6},
    SeriesRow{ESeries::E12, "E12", kE12}, SeriesRow{ESeries::E24, "E24", kE24},
    SeriesRow{ESeries::E48, "E48", kE48}, SeriesRow{ESeries::E96, "E96", kE96},
    SeriesRow{ESeries::E192, "E192", kE192},
};

const SeriesRow& RowOf(ESeries series) { return kSeriesRows[static_cast<std::size_t>(series)]; }

// The double nearest `digits` x 10^exponent, as its decimal text reads;
// 0 when that is beyond a double's range.
double DecimalValue(int digits, int exponent) {
    constexpr std::size_t kIntChars = 11;  // "-2147483648"
    char text[2 * kIntChars + 1];
    char* end = std::to_chars(text, text + kIntChars, digits).ptr;
    *end++ = 'e';
    end = std::to_chars(end, end + kIntChars, exponent).ptr;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? value : 0.0;
}

// Whether x lies nearer to lo than to hi by ratio, or halfway (lo <= x <= hi,
// all above 0): x/lo <= hi/x, that is x*x <= lo*hi, compared exactly. Scaled
// by a power of two so that nothing overflows, each product is taken as its
// rounded value and the exact error of that rounding.
bool NearerToLower(double x, double lo, double hi) {
    const int scale = -std::ilogb(x);
    x = std::ldexp(x, scale);
    lo = std::ldexp(lo, scale);
    hi = std::ldexp(hi, scale);
    const double square = x * x;
    const double square_error = std::fma(x, x, -square);
    const double product = lo * hi;
    const double product_error = std::fma(lo, hi, -product);
    return square < product || (square == product && square_error <= product_error);
}

}  // namespace

static_assert(kSeriesRows.size() == std::size(kESeries));

std::string_view ESeriesName(ESeries series) { return RowOf(series).name; }

std::optional<ESeries> ESeriesNamed(std::string_view name) {
    for (const SeriesRow& row : kSeriesRows) {
        if (row.name == name) return row.series;
    }
    return std::nullopt;
}

std::span<const int> ESeriesDigits(ESeries series) { return RowOf(series).digits; }

double NearestInSeries(double value, ESeries series) {
    const std::span<const int> digits = RowOf(series).digits;
    const int significant = digits.front() == 10 ? 2 : 3;
    // The decade's estimate may be one off near its edges: the decades on
    // either side are searched too.
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    double lo = 0.0;  // the largest value of the series at or below `value`
    double hi = 0.0;  // the smallest above it
    for (int d = decade - 1; d <= decade + 1; ++d) {
        for (const int digit : digits) {
            const double v = DecimalValue(digit, d - (significant - 1));
            if (!(v > 0.0)) continue;
            if (v <= value && v > lo) lo = v;
            if (v > value && (hi == 0.0 || v < hi)) hi = v;
        }
    }
    if (lo == value || hi == 0.0) return lo > 0.0 ? lo : value;
    if (lo == 0.0) return hi;
    return NearerToLower(value, lo, hi) ? lo : hi;
}

}  // namespace vesk
