/*
 * Tests ParseSiNumber. It accepts a whole word of a decimal number with an optional one-letter SI
 * prefix and returns the value of the decimal text the prefix stands for. It returns nullopt for
 * anything else. Expected values come from std::from_chars on the spelled-out form.
 */
#include "circuit/si_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vesk {
namespace {

// The reference reader. It gives 0 if from_chars rejects the text.
double Decimal(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(SiNumber, APrefixMeansTheDecimalValueNotAProduct) {
    const struct {
        std::string word;
        std::string same_as;
    } cases[] = {
        {"10k", "1e4"},        {"2.2M", "2.2e6"},  {"5m", "5e-3"},     {"4.7u", "4.7e-6"},    {"4.7\xC2\xB5", "4.7e-6"},
        {"33n", "33e-9"},      {"1.5p", "1.5e-12"}, {"3G", "3e9"},     {"0.1u", "0.1e-6"},    {"1f", "1e-15"},
        {"-2.5k", "-2500"},    {"7T", "7e12"},    {"1.", "1"},        {".5", "0.5"},         {"50", "50"},
        {"1.96726e-6", "1.96726e-6"},               {"12.5E-1", "1.25"},
    };
    for (const auto& c : cases) {
        const auto value = ParseSiNumber(c.word);
        ASSERT_TRUE(value.has_value()) << c.word;
        EXPECT_EQ(*value, Decimal(c.same_as)) << c.word;
    }
    // Not the product of two rounded numbers: 4.7 * 1e-9 is one ulp above 4.7e-9.
    EXPECT_NE(*ParseSiNumber("4.7n"), 4.7 * 1e-9);
    EXPECT_EQ(*ParseSiNumber("4.7n"), 4.7e-9);
}

TEST(SiNumber, RangeEndsAndInfinity) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ParseSiNumber("inf"), kInf);
    EXPECT_EQ(ParseSiNumber("-inf"), -kInf);
    EXPECT_EQ(ParseSiNumber("1e999"), kInf);
    EXPECT_EQ(ParseSiNumber("1e999999999999999999"), kInf);
    // Underflow gives zero but keeps the minus sign.
    const auto tiny = ParseSiNumber("-1e-332");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    EXPECT_TRUE(std::signbit(*tiny));
}

TEST(SiNumber, AnythingElseIsNotANumber) {
    // The prefix must be the last character and must be lower case. An exponent needs digits and
    // cannot be combined with a prefix. A leading plus is refused, even though "-2.5k" and "inf"
    // are accepted.
    for (const char* word : {"", "k", "abc", "1,5", "1.5.2", "10kk", "10 k", " 10", "10K", "1e", "1e+", "e3", "nan",
                             "0x10", "1ek", "--1", "1x", "infk", "10u0",
                             "+5", "1e3k", "+inf"}) {
        EXPECT_EQ(ParseSiNumber(word), std::nullopt) << '"' << word << '"';
    }
}

}  // namespace
}  // namespace vesk
