#include "circuit/decimal_number.h"

#include <gtest/gtest.h>

#include <clocale>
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
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(value, c.expected) << "word: " << c.word;
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "word: " << c.word;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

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

TEST(ParseDecimal, IgnoresTheCLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(ParseDecimal("1.5"), 1.5);
    EXPECT_EQ(ParseDecimal("1,5"), 1.0);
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
