#include "circuit/si_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vesk {
namespace {

struct Prefix {
    char letter;
    std::string_view exponent;  // as the text of a decimal exponent
};

constexpr std::array<Prefix, 9> kPrefixes{{{'f', "-15"},
                                           {'p', "-12"},
                                           {'n', "-9"},
                                           {'u', "-6"},
                                           {'m', "-3"},
                                           {'k', "3"},
                                           {'M', "6"},
                                           {'G', "9"},
                                           {'T', "12"}}};

std::optional<std::string_view> ExponentOf(char letter) {
    for (const Prefix& prefix : kPrefixes) {
        if (prefix.letter == letter) return prefix.exponent;
    }
    return std::nullopt;
}

// The whole text as from_chars reads a decimal; no NaN.
std::optional<double> PlainNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(value)) return std::nullopt;
    return value;
}

bool IsDecimalMantissa(std::string_view text) {
    return !text.empty() && text.find_first_not_of("-.0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<double> ParseSiNumber(std::string_view text) {
    if (text == "inf") return std::numeric_limits<double>::infinity();  // not 'in' femto
    if (text.empty()) return std::nullopt;
    const auto exponent = ExponentOf(text.back());
    if (!exponent) return PlainNumber(text);
    // The prefix becomes the exponent of the same decimal, so the value is
    // rounded once, from its decimal digits.
    const std::string_view mantissa = text.substr(0, text.size() - 1);
    if (!IsDecimalMantissa(mantissa)) return std::nullopt;
    std::string decimal(mantissa);
    decimal += 'e';
    decimal += *exponent;
    return PlainNumber(decimal);
}

}  // namespace vesk
