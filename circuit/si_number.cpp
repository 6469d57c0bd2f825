#include "circuit/si_number.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "circuit/decimal_number.h"

namespace vesk {
namespace {

struct Prefix {
    std::string_view text;
    int exponent;
};

constexpr std::array kPrefixes{Prefix{"f", -15}, Prefix{"p", -12}, Prefix{"n", -9}, Prefix{"u", -6},
                               Prefix{"\xC2\xB5", -6}, Prefix{"m", -3}, Prefix{"k", 3},  Prefix{"M", 6},
                               Prefix{"G", 9},   Prefix{"T", 12}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [-] digits [. digits], at least one digit, then the rest of the word.
std::size_t MantissaLength(std::string_view s) {
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    }
    return digits > 0 ? i : 0;
}

// "e" [sign] digits as the whole of `s`; the value saturates far beyond any
// double's range, so that adding a prefix's exponent cannot overflow it.
std::optional<long long> Exponent(std::string_view s) {
    if (s.empty()) return 0;
    if (s[0] != 'e' && s[0] != 'E') return std::nullopt;
    s.remove_prefix(1);
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        if (value < 1'000'000'000) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<double> Infinity(std::string_view word) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (word == "inf") return kInf;
    if (word == "-inf") return -kInf;
    return std::nullopt;
}

}  // namespace

std::optional<double> ParseSiNumber(std::string_view word) {
    if (const auto infinite = Infinity(word)) return infinite;
    int prefix_exponent = 0;
    for (const Prefix& prefix : kPrefixes) {
        if (word.size() > prefix.text.size() && word.ends_with(prefix.text)) {
            word.remove_suffix(prefix.text.size());
            prefix_exponent = prefix.exponent;
            break;
        }
    }
    const std::size_t mantissa = MantissaLength(word);
    if (mantissa == 0) return std::nullopt;
    const auto exponent = Exponent(word.substr(mantissa));
    if (!exponent || (prefix_exponent != 0 && mantissa != word.size())) return std::nullopt;  // 1e3k
    // The same decimal with the prefix folded into its exponent, read as the
    // file's numbers are read (correctly rounded, overflow to infinity).
    const std::string text = std::string(word.substr(0, mantissa)) + 'e' + std::to_string(*exponent + prefix_exponent);
    const NumberReading reading = ReadDecimal(text);
    if (reading.end != text.size()) return std::nullopt;
    return reading.value;
}

}  // namespace vesk
