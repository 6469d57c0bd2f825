#include "app/cli/number_text.h"

#include <charconv>
#include <cmath>

namespace vesk {
namespace {

// Whole numbers below 10^15 in magnitude, written as to_chars writes them:
// as an integer where that is not longer than the scientific form (which to
// chars prefers on a tie), far faster than the general shortest search.
// Returns false, writing nothing, for every other value.
bool AppendWholeNumber(std::string& out, double value) {
    if (!(value > -1e15 && value < 1e15) || value != std::trunc(value)) return false;
    if (value == 0.0 && std::signbit(value)) return false;  // "-0"
    const auto whole = static_cast<long long>(value);
    long long magnitude = whole < 0 ? -whole : whole;
    int digits = 1;
    for (long long rest = magnitude; rest >= 10; rest /= 10) ++digits;
    int trailing_zeros = 0;
    for (; magnitude != 0 && magnitude % 10 == 0; magnitude /= 10) ++trailing_zeros;
    const int significant = digits - trailing_zeros;
    // d[.ddd]e+XX: the exponent has two digits below 10^15.
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    if (scientific < digits) return false;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    out.append(buffer, result.ptr);
    return true;
}

}  // namespace

void AppendShortest(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "inf" : "-inf";
        return;
    }
    if (AppendWholeNumber(out, value)) return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string Shortest(double value) {
    std::string out;
    AppendShortest(out, value);
    return out;
}

}  // namespace vesk
