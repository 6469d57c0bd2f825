/*
 * Table-driven tests of FormatSi, which turns a value and a count of significant digits into a
 * number with an SI prefix, plus FormatSiWithUnit and FormatReading. Each SiCase row becomes its
 * own test instance, named CaseN by its index. PrintTo lets gtest show a row readably in failure
 * output.
 */
#include "plot/si_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace vesk {
namespace {

// One row of the table: the value, the significant digits asked for, and the exact expected text.
struct SiCase {
    double value;
    int significant;
    std::string expected;
};

// gtest finds this PrintTo by argument-dependent lookup when it prints a parameter; without it the
// row would be shown as raw bytes.
void PrintTo(const SiCase& c, std::ostream* os) { *os << c.value << " to " << c.significant << " digits"; }

class FormatSiTable : public ::testing::TestWithParam<SiCase> {};

TEST_P(FormatSiTable, WritesThePrefixedNumber) {
    const SiCase& c = GetParam();
    // The message repeats the value and digits because the instance name carries only the index.
    EXPECT_EQ(FormatSi(c.value, c.significant), c.expected) << c.value << " to " << c.significant << " digits";
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Names are built from the index because values such as 2.5e-6 contain characters a test name may
// not hold. Among the rows, 999.96 to 4 digits rounds to 1000.0 and so moves up to "1k", while
// 999.94 stays "999.9". Values beyond the outermost prefix keep it, so 1e27 reads "1000Y".
INSTANTIATE_TEST_SUITE_P(
    Values, FormatSiTable,
    ::testing::Values(
        // decades of a logarithmic frequency axis
        SiCase{1, 6, "1"}, SiCase{10, 6, "10"}, SiCase{100, 6, "100"}, SiCase{1e3, 6, "1k"}, SiCase{1e4, 6, "10k"},
        SiCase{1e5, 6, "100k"}, SiCase{1e6, 6, "1M"}, SiCase{1e9, 6, "1G"}, SiCase{1e12, 6, "1T"},
        SiCase{2.5e6, 6, "2.5M"}, SiCase{1.25e3, 6, "1.25k"}, SiCase{999, 6, "999"},
        // below one
        SiCase{0.1, 6, "100m"}, SiCase{0.5, 6, "500m"}, SiCase{1e-3, 6, "1m"}, SiCase{2.5e-6, 6, "2.5\xCE\xBC"},
        SiCase{1e-6, 6, "1\xCE\xBC"}, SiCase{1e-9, 6, "1n"}, SiCase{4.7e-12, 6, "4.7p"}, SiCase{1e-15, 6, "1f"},
        // 0.30000000000000004 and 1e-6 computed as 0.1^6 read as their decimals
        SiCase{3 * 0.1, 6, "300m"}, SiCase{0.1 * 0.1 * 0.1 * 0.1 * 0.1 * 0.1, 6, "1\xCE\xBC"},
        // zero and negative values
        SiCase{0.0, 6, "0"}, SiCase{-0.0, 6, "0"}, SiCase{-1500, 6, "-1.5k"}, SiCase{-0.02, 6, "-20m"},
        SiCase{-2e-6, 6, "-2\xCE\xBC"},
        // rounding to the digits asked for may move to the next prefix
        SiCase{999.96, 4, "1k"}, SiCase{999.94, 4, "999.9"}, SiCase{123456789, 3, "123M"},
        SiCase{1234.5, 1, "1k"}, SiCase{1e6 + 0.5, 8, "1.0000005M"},
        // beyond the prefixes: the outermost one
        SiCase{1e27, 6, "1000Y"}, SiCase{1e-27, 6, "0.001y"}, SiCase{1e24, 6, "1Y"}, SiCase{1e-24, 6, "1y"},
        // not finite
        SiCase{kInf, 6, "inf"}, SiCase{-kInf, 6, "-inf"}, SiCase{std::numeric_limits<double>::quiet_NaN(), 6, "nan"}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

// A space separates the number from the prefix plus unit, and zero takes no prefix. The third
// argument sets the digits, so -4.7e-6 to 2 digits gives "-4.7" with the micro prefix.
TEST(FormatSiWithUnit, PutsASpaceBeforeThePrefixedUnit) {
    EXPECT_EQ(FormatSiWithUnit(1e6, "Hz"), "1 MHz");
    EXPECT_EQ(FormatSiWithUnit(10, "Hz"), "10 Hz");
    EXPECT_EQ(FormatSiWithUnit(2500, "Hz"), "2.5 kHz");
    EXPECT_EQ(FormatSiWithUnit(0.1, "Hz"), "100 mHz");
    EXPECT_EQ(FormatSiWithUnit(0, "Hz"), "0 Hz");
    EXPECT_EQ(FormatSiWithUnit(-4.7e-6, "s", 2), "-4.7 \xCE\xBCs");
}

// One reading row; an empty unit string means the value has no unit.
struct ReadingCase {
    double value;
    const char* unit;
    int significant;
    const char* text;
};

class FormatReadingTable : public ::testing::TestWithParam<ReadingCase> {};

// Hz and s take prefixes, e.g. 1002.31 to 5 digits gives "1.0023 kHz". dB and the degree sign do
// not, so -0.00012 dB stays as written and -1e30 dB falls back to exponent form.
TEST_P(FormatReadingTable, PrefixesOnlyUnitsThatTakeOne) {
    const ReadingCase c = GetParam();
    EXPECT_EQ(FormatReading(c.value, c.unit, c.significant), c.text);
}

// An empty unit uses the plain format with an exponent (1.5e-07), and -0.0 prints as "0" whatever
// the unit.
INSTANTIATE_TEST_SUITE_P(
    Readings, FormatReadingTable,
    ::testing::Values(ReadingCase{1002.31, "Hz", 5, "1.0023 kHz"}, ReadingCase{0.000789491, "s", 5, "789.49 \xCE\xBCs"},
                      ReadingCase{5.0, "\u03A9", 5, "5 \u03A9"}, ReadingCase{-3.06058, "dB", 5, "-3.0606 dB"},
                      ReadingCase{-0.00012, "dB", 5, "-0.00012 dB"}, ReadingCase{53.1301, "\u00B0", 5, "53.13 \u00B0"},
                      ReadingCase{0.25, "", 5, "0.25"}, ReadingCase{1.5e-7, "", 5, "1.5e-07"},
                      ReadingCase{-1e30, "dB", 5, "-1e+30 dB"}, ReadingCase{1000.0, "Hz", 5, "1 kHz"},
                      ReadingCase{-0.0, "dB", 5, "0 dB"}, ReadingCase{-0.0, "Hz", 5, "0 Hz"}));

}  // namespace
}  // namespace vesk
