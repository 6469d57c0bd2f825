#include "circuit/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace vesk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space that atof and atoi skip in the "C" locale.
bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t SkipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i])) ++i;
    return i;
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// Decimal exponent of the leading significant digit, used only to tell an
// overflow from an underflow when the value is out of the double range.
bool IsHugeMagnitude(std::string_view mantissa_and_exponent) {
    std::string_view s = mantissa_and_exponent;
    std::int64_t position = 0;  // power of ten of the first non-zero digit, plus one
    bool seen_point = false;
    bool seen_significant = false;
    std::size_t i = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            seen_point = true;
        } else if (!seen_significant) {
            if (s[i] != '0') {
                seen_significant = true;
                if (!seen_point) position = 1;
            } else if (seen_point) {
                --position;
            }
        } else if (!seen_point) {
            ++position;
        }
    }
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent > 0;
}

// Digits with at most one point and at most 15 digits in all: the whole
// number they make is below 2^53 and the power of ten that scales it is
// exact, so one division gives the correctly rounded value, the value
// from_chars gives, far faster. False for anything else (an exponent).
bool ParseShortDecimal(std::string_view number, double& value) {
    static constexpr std::array<double, 16> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;
    std::uint64_t whole = 0;
    int digits = 0;
    int fraction_digits = 0;
    bool in_fraction = false;
    for (const char c : number) {
        if (c == '.') {
            in_fraction = true;
        } else if (!IsDigit(c) || ++digits > kMostDigits) {
            return false;
        } else {
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            fraction_digits += in_fraction ? 1 : 0;
        }
    }
    value = static_cast<double>(whole) / kPowersOfTen[static_cast<std::size_t>(fraction_digits)];
    return true;
}

}  // namespace

double ParseDecimal(std::string_view word) { return ReadDecimal(word).value; }

NumberReading ReadDecimal(std::string_view word) {
    std::size_t i = SkipSpace(word);
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';

    const std::size_t start = i;
    std::size_t end = SkipDigits(word, i);
    bool has_digits = end > start;
    if (end < word.size() && word[end] == '.') {
        const std::size_t fraction_end = SkipDigits(word, end + 1);
        has_digits = has_digits || fraction_end > end + 1;
        if (has_digits) end = fraction_end;
    }
    if (!has_digits) return {};
    if (end < word.size() && (word[end] == 'e' || word[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
        const std::size_t exponent_end = SkipDigits(word, j);
        if (exponent_end > j) end = exponent_end;
    }

    const std::string_view number = word.substr(start, end - start);
    double value = 0.0;
    if (ParseShortDecimal(number, value)) return {negative ? -value : value, end};
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = IsHugeMagnitude(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {negative ? -value : value, end};
}

int ParseInteger(std::string_view word) { return static_cast<int>(ReadInteger(word).value); }

NumberReading ReadInteger(std::string_view word) {
    std::size_t i = SkipSpace(word);
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    const std::size_t start = i;
    for (; i < word.size() && IsDigit(word[i]); ++i) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (word[i] - '0'), kLimit);
    }
    const std::size_t end = i > start ? i : 0;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return {static_cast<double>(std::numeric_limits<int>::max()), end};
    return {static_cast<double>(value), end};
}

}  // namespace vesk
