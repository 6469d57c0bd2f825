/*
 * Appends to the caller's string without clearing it, and a refused NaN returns before anything is
 * appended.
 */
#include "circuit/value_text.h"

#include <charconv>
#include <cmath>

#include "circuit/number_text.h"

namespace vesk {

bool AppendValueText(std::string& out, double value) {
    if (std::isnan(value)) return false;
    if (std::isinf(value)) {
        out += value > 0 ? "1e999" : "-1e999";
    } else {
        AppendShortest(out, value);
    }
    return true;
}

void AppendTypeText(std::string& out, int type) {
    char buffer[12];  // "-2147483648"
    // to_chars returns the end of the digits it wrote, so only those are appended.
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, type).ptr);
}

}  // namespace vesk
