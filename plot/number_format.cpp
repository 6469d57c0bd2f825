#include "plot/number_format.h"

#include <charconv>
#include <cmath>

namespace vesk {

std::string FormatFixed(double value, int precision, int width) {
    std::string digits;
    if (std::isnan(value)) {
        digits = std::signbit(value) ? "-nan" : "nan";
    } else {
        // Room for the 309 integer digits of the largest double, a sign, a
        // point and the decimals.
        std::string buffer(320 + static_cast<std::size_t>(precision), '\0');
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, precision);
        digits.assign(buffer.data(), result.ptr);
    }
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    }
    return digits;
}

std::string FormatBlankInteger(int value) { return ' ' + std::to_string(value); }

}  // namespace vesk
