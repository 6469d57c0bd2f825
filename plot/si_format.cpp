#include "plot/si_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vesk {
namespace {

// Prefixes for 10^(3 * (i - 8)).
constexpr std::array<std::string_view, 17> kPrefixes = {
    "y", "z", "a", "f", "p", "n", "\xCE\xBC", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};
constexpr int kUnprefixed = 8;

// Rounds in decimal first, so that the prefix follows the rounded value
// (999.96 to four digits is 1000, hence "1k") and no division by a power of
// ten can add a stray last digit.
struct DecimalDigits {
    std::string digits;  // the significant digits, no point
    int exponent = 0;    // of the first digit
};

DecimalDigits ScientificDigits(double magnitude, int significant) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    DecimalDigits out;
    for (const char c : text.substr(0, e)) {
        if (c != '.') out.digits += c;
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), out.exponent);
    return out;
}

// The digits with the point after `whole` of them, padded with zeros where
// the point lies outside them, trailing zeros after the point dropped.
std::string PlacePoint(const std::string& digits, int whole) {
    std::string text;
    if (whole <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    } else if (static_cast<std::size_t>(whole) >= digits.size()) {
        return digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(whole)) + '.' + digits.substr(static_cast<std::size_t>(whole));
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

struct PrefixedNumber {
    std::string number;
    std::string_view prefix;
};

PrefixedNumber SplitSi(double value, int significant) {
    if (std::isnan(value)) return {"nan", ""};
    if (std::isinf(value)) return {value > 0 ? "inf" : "-inf", ""};
    if (value == 0.0) return {"0", ""};
    const DecimalDigits rounded = ScientificDigits(std::fabs(value), std::clamp(significant, 1, 17));
    // floor(exponent / 3), also for negative exponents.
    const int group = rounded.exponent >= 0 ? rounded.exponent / 3 : -((-rounded.exponent + 2) / 3);
    const int prefix = std::clamp(group + kUnprefixed, 0, static_cast<int>(kPrefixes.size()) - 1);
    const int whole = rounded.exponent - 3 * (prefix - kUnprefixed) + 1;
    PrefixedNumber n{PlacePoint(rounded.digits, whole), kPrefixes[static_cast<std::size_t>(prefix)]};
    if (value < 0) n.number.insert(n.number.begin(), '-');
    return n;
}

}  // namespace

std::string FormatSi(double value, int significant) {
    const PrefixedNumber n = SplitSi(value, significant);
    return n.number + std::string(n.prefix);
}

std::string FormatSiWithUnit(double value, std::string_view unit, int significant) {
    const PrefixedNumber n = SplitSi(value, significant);
    return n.number + ' ' + std::string(n.prefix) + std::string(unit);
}

std::string FormatReading(double value, std::string_view unit, int significant) {
    if (value == 0.0) value = 0.0;  // no "-0" for a negated zero
    const bool prefixed = !unit.empty() && unit != "dB" && unit != "\xC2\xB0";
    if (prefixed) return FormatSiWithUnit(value, unit, significant);
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general,
                                   std::clamp(significant, 1, 17))
                         .ptr;
    std::string reading(text.data(), end);
    if (!unit.empty()) reading += ' ' + std::string(unit);
    return reading;
}

}  // namespace vesk
