#include "circuit/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vesk {
namespace {

// Whole numbers below 10^15 in magnitude, written as to_chars writes them:
// as an integer where that is not longer than the scientific form (to_chars
// takes the plain form on a tie), far faster than the general shortest search.
// Returns the end of the text, or null for every other value (whatever it
// may have written is then overwritten).
char* WriteWholeNumber(char* out, double value) {
    if (!(value > -1e15 && value < 1e15)) return nullptr;
    const auto whole = static_cast<long long>(value);
    if (static_cast<double>(whole) != value) return nullptr;  // not whole
    if (whole == 0 && std::signbit(value)) return nullptr;     // "-0"
    char* const end = std::to_chars(out, out + kShortestChars, whole).ptr;
    const char* const first_digit = out + (whole < 0 ? 1 : 0);
    const auto digits = static_cast<int>(end - first_digit);
    const char* last_significant = end - 1;
    while (last_significant > first_digit && *last_significant == '0') --last_significant;
    const auto significant = static_cast<int>(last_significant - first_digit + 1);
    // d[.ddd]e+XX: the exponent has two digits below 10^15.
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    if (scientific < digits) return nullptr;
    return end;
}

}  // namespace

char* WriteShortest(char* out, double value) {
    if (std::isnan(value)) return std::copy_n("nan", 3, out);
    if (std::isinf(value)) return value > 0 ? std::copy_n("inf", 3, out) : std::copy_n("-inf", 4, out);
    if (char* end = WriteWholeNumber(out, value)) return end;
    return std::to_chars(out, out + kShortestChars, value).ptr;
}

void AppendShortest(std::string& out, double value) {
    char buffer[kShortestChars];
    out.append(buffer, WriteShortest(buffer, value));
}

std::string Shortest(double value) {
    std::string out;
    AppendShortest(out, value);
    return out;
}

}  // namespace vesk
