#include "app/cli/number_text.h"

#include <charconv>
#include <cmath>

namespace vesk {
namespace {

// Whole numbers below 10^15 in magnitude, written as to_chars writes them:
// as an integer where that is not longer than the scientific form (to_chars
// takes the plain form on a tie), far faster than the general shortest search.
// Returns false, writing nothing, for every other value.
bool AppendWholeNumber(std::string& out, double value) {
    if (!(value > -1e15 && value < 1e15)) return false;
    const auto whole = static_cast<long long>(value);
    if (static_cast<double>(whole) != value) return false;  // not whole
    if (whole == 0 && std::signbit(value)) return false;     // "-0"
    char buffer[24];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, whole).ptr;
    const char* const first_digit = buffer + (whole < 0 ? 1 : 0);
    const auto digits = static_cast<int>(end - first_digit);
    const char* last_significant = end - 1;
    while (last_significant > first_digit && *last_significant == '0') --last_significant;
    const auto significant = static_cast<int>(last_significant - first_digit + 1);
    // d[.ddd]e+XX: the exponent has two digits below 10^15.
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    if (scientific < digits) return false;
    out.append(buffer, end);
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
