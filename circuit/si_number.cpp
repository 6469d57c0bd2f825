#include "circuit/si_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vesk {
namespace {

// The decimal exponent of a prefix letter; nothing for other characters.
std::optional<int> PrefixExponent(char letter) {
    switch (letter) {
        case 'p': return -12;
        case 'n': return -9;
        case 'u': return -6;
        case 'm': return -3;
        case 'k': return 3;
        case 'M': return 6;
        case 'G': return 9;
        default: return std::nullopt;
    }
}

std::optional<double> WholeDecimal(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseSiNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto exponent = PrefixExponent(text.back());
    if (!exponent) return WholeDecimal(text);
    const std::string_view digits = text.substr(0, text.size() - 1);
    // An exponent of its own would make "1e3k" mean 1e6 silently.
    if (digits.empty() || digits.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    if (!WholeDecimal(digits)) return std::nullopt;
    // Written out as one decimal number, so that it is rounded once.
    return WholeDecimal(std::string(digits) + 'e' + std::to_string(*exponent));
}

}  // namespace vesk
