/*
 * Checks FormatFixed against printf's "%<width>.<precision>f" text in the two forms the program
 * uses: precision 1 and width 3 for labels, and precision 6 and width 1 for captions. A table pins
 * down rounding of the stored binary value, exact ties to even, nan and infinities, leading blanks
 * and integer parts beyond 20 digits. A sweep over magnitudes compares directly with snprintf.
 * FormatBlankInteger must put one blank before the number, sign included.
 */
#include "plot/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace vesk {
namespace {

// One expected result: FormatFixed(value, precision, width) must return exactly this text.
struct FixedCase {
    double value;
    int precision;
    int width;
    std::string expected;
};

TEST(FormatFixed, GivesPrintfText) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<FixedCase> cases = {
        // "%3.1f": axis and scale labels
        {0.0, 1, 3, "0.0"},
        {3 * 0.1, 1, 3, "0.3"},  // 0.30000000000000004
        {1.0, 1, 3, "1.0"},
        {-0.0, 1, 3, "-0.0"},
        {100.0, 1, 3, "100.0"},
        {0.25, 1, 3, "0.2"},   // an exact tie rounds to even
        {0.35, 1, 3, "0.3"},   // 0.34999999999999997...
        {0.05, 1, 3, "0.1"},   // 0.05000000000000000277...
        {-7.25, 1, 3, "-7.2"},
        {9.96, 1, 3, "10.0"},
        {std::numeric_limits<double>::quiet_NaN(), 1, 3, "nan"},
        {inf, 1, 3, "inf"},
        {-inf, 1, 5, " -inf"},
        {1.5, 1, 6, "   1.5"},
        // "%1f": captions
        {100.0, 6, 1, "100.000000"},
        {10000.0, 6, 1, "10000.000000"},
        {0.1, 6, 1, "0.100000"},
        {1e-7, 6, 1, "0.000000"},
        {5e-7, 6, 1, "0.000000"},  // 4.99999999999999977e-07
        {2.5e-6, 6, 1, "0.000003"},
        {-1234.5678905, 6, 1, "-1234.567890"},
        {1e21, 6, 1, "1000000000000000000000.000000"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.width), c.expected)
            << c.value << " precision " << c.precision << " width " << c.width;
    }
}

// The largest double is about 1.797e308, so its text is 309 integer digits plus ".000000", and it
// must start with the exact leading digits.
TEST(FormatFixed, LargestDoubleHasAllItsDigits) {
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 6, 1);
    EXPECT_EQ(text.size(), 309u + 7u);
    EXPECT_TRUE(text.starts_with("179769313486231570"));
    EXPECT_TRUE(text.ends_with(".000000"));
}

// The program never sets a locale, so printf here works in the "C" locale
// and serves as the oracle for values spread over many magnitudes.
TEST(FormatFixed, AgreesWithPrintfInTheCLocale) {
    char buffer[512];
    // Each magnitude from 1e-12 to 1e25 meets each mantissa and both signs; a tiny negative such
    // as -1e-12 prints as "-0.0" under "%3.1f", so the sign of zero is compared too.
    for (int e = -12; e <= 25; ++e) {
        for (const double mantissa : {1.0, 1.05, 2.5, 3.14159, 6.02214076, 9.999999, 0.125, 0.3}) {
            for (const double sign : {1.0, -1.0}) {
                const double value = sign * mantissa * std::pow(10.0, e);
                std::snprintf(buffer, sizeof buffer, "%3.1f", value);
                EXPECT_EQ(FormatFixed(value, 1, 3), buffer) << value;
                std::snprintf(buffer, sizeof buffer, "%1f", value);
                EXPECT_EQ(FormatFixed(value, 6, 1), buffer) << value;
            }
        }
    }
}

TEST(FormatBlankInteger, IsABlankThenTheNumber) {
    EXPECT_EQ(FormatBlankInteger(1), " 1");
    EXPECT_EQ(FormatBlankInteger(0), " 0");
    EXPECT_EQ(FormatBlankInteger(-1), " -1");
}

}  // namespace
}  // namespace vesk
