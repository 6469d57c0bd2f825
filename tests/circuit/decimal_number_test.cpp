/*
 * Checks ParseDecimal and ParseInteger, which read a number from the start of a word and ignore
 * whatever follows it. A table of words pins down the edge cases: partial words, words with no
 * digits, signed zeros, overflow to infinity and underflow to zero. A random sweep compares plain
 * decimals bit for bit with std::from_chars. One test sets a locale with a decimal comma and shows
 * it has no effect. A second table shows integers stopping at the first non-digit and clamping to
 * the int range.
 */
#include "circuit/decimal_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <random>
#include <cmath>
#include <limits>
#include <string>

namespace vesk {
namespace {

struct DecimalCase {
    const char* word;
    double expected;
};

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, ReadsTheLongestNumberAtTheStart) {
    const DecimalCase& c = GetParam();
    const double value = ParseDecimal(c.word);
    // A NaN never compares equal to itself, so an expected NaN is checked with isnan instead of by
    // value.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(value, c.expected) << "word: " << c.word;
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is compared separately; the rows
        // "-0" and "-1e-400" depend on this check.
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "word: " << c.word;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Some rows read only part of the word. "1e+" reads as 1 because an exponent without digits is
// dropped. "0x10", "inf" and "nan" all read as 0. "0.0000000000000000001e327" is 1e-19 times
// 1e327, which is 1e308: finite, although its exponent alone is out of range.
INSTANTIATE_TEST_SUITE_P(
    Words, ParseDecimalTest,
    ::testing::Values(DecimalCase{"20000", 20000.0}, DecimalCase{"1.5", 1.5}, DecimalCase{"2e4", 20000.0},
                      DecimalCase{"1e-6", 1e-6}, DecimalCase{"1E+3", 1000.0}, DecimalCase{"-0.25", -0.25},
                      DecimalCase{"+7", 7.0}, DecimalCase{".5", 0.5}, DecimalCase{"5.", 5.0},
                      DecimalCase{"1k", 1.0}, DecimalCase{"1e", 1.0}, DecimalCase{"1e+", 1.0},
                      DecimalCase{"1.5.5", 1.5}, DecimalCase{"abc", 0.0}, DecimalCase{"", 0.0},
                      DecimalCase{".", 0.0}, DecimalCase{"-", 0.0}, DecimalCase{"-0", -0.0},
                      DecimalCase{"inf", 0.0}, DecimalCase{"nan", 0.0}, DecimalCase{"0x10", 0.0},
                      DecimalCase{"1,5", 1.0}, DecimalCase{"1e999", kInf}, DecimalCase{"-1e999", -kInf},
                      DecimalCase{"1e-400", 0.0}, DecimalCase{"-1e-400", -0.0},
                      DecimalCase{"4.9e-324", 4.9e-324}, DecimalCase{"0.0000000000000000001e327", 1e308},
                      DecimalCase{"\r5", 5.0}, DecimalCase{"5\r", 5.0},
                      DecimalCase{"0.1000000000000000055511151231257827", 0.1}));

// Plain decimals, the usual sample lines, take a shorter road than the
// general conversion: over random digit strings of 1 to 17 digits with the
// point anywhere or nowhere (16 and 17 digits take the general road), the
// value is the correctly rounded one, as from_chars reads it, bit for bit.
TEST(ParseDecimal, PlainDecimalsAreCorrectlyRounded) {
    // A fixed seed gives the same 300000 words on every run, so any failure can be reproduced.
    std::mt19937_64 random(20261214);
    for (int trial = 0; trial < 300000; ++trial) {
        const int digits = std::uniform_int_distribution<int>(1, 17)(random);
        std::string word;
        // Every third word is mostly zeros: leading and trailing zeros, tiny fractions.
        const int zero_percent = trial % 3 == 0 ? 70 : 10;
        for (int d = 0; d < digits; ++d) {
            const bool zero = std::uniform_int_distribution<int>(0, 99)(random) < zero_percent;
            word += zero ? '0' : static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(random));
        }
        // A value of -1 means no point. A value of 0 puts the point before the first digit, as in
        // ".25", and a value of digits puts it after the last, as in "25.".
        const int point = std::uniform_int_distribution<int>(-1, digits)(random);
        if (point >= 0) word.insert(static_cast<std::size_t>(point), ".");
        if (word == ".") continue;
        double expected = 0.0;
        std::from_chars(word.data(), word.data() + word.size(), expected);
        const double value = ParseDecimal(word);
        // Comparing bits instead of values makes a zero of the wrong sign fail too.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << word;
        // For every word, a leading minus must give exactly the negated bits.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ParseDecimal("-" + word)), std::bit_cast<std::uint64_t>(-expected))
            << word;
    }
}

TEST(ParseDecimal, IgnoresTheCLocale) {
    // The result is copied into a string because the pointer setlocale returns may be overwritten
    // by the next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(ParseDecimal("1.5"), 1.5);
    EXPECT_EQ(ParseDecimal("1,5"), 1.0);
    // Restores the locale for later tests. EXPECT failures do not return early, so this line runs
    // either way.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

struct IntegerCase {
    const char* word;
    int expected;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsSignAndDigits) {
    EXPECT_EQ(ParseInteger(GetParam().word), GetParam().expected) << "word: " << GetParam().word;
}

// Reading stops at the first non-digit, so "3.9" gives 3 and "1e3" gives 1. Words beyond the int
// range clamp to the nearest end. The lower end is written as -2147483647 - 1 because 2147483648
// on its own is not an int literal.
INSTANTIATE_TEST_SUITE_P(Words, ParseIntegerTest,
                         ::testing::Values(IntegerCase{"3", 3}, IntegerCase{"3.9", 3}, IntegerCase{"-2", -2},
                                           IntegerCase{"+8", 8}, IntegerCase{"abc", 0}, IntegerCase{"", 0},
                                           IntegerCase{"4abc", 4}, IntegerCase{"1e3", 1},
                                           IntegerCase{"2147483647", 2147483647},
                                           IntegerCase{"2147483648", 2147483647},
                                           IntegerCase{"99999999999999999999", 2147483647},
                                           IntegerCase{"-2147483648", -2147483647 - 1},
                                           IntegerCase{"-99999999999999999999", -2147483647 - 1}));

}  // namespace
}  // namespace vesk
