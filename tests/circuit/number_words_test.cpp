// The reader tells of each value word it reads only by its leading digits,
// and of a keyword with no value, with the line, the word and the value read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "read_text.h"

namespace vesk {
namespace {

// The expected value when "1e999x" is read by its leading digits.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberWordCase {
    const char* name;
    std::string text;
    std::vector<Warning> warnings;
};

void PrintTo(const NumberWordCase& c, std::ostream* os) { *os << c.name; }

// Builds the warning expected for one word: its line, its keyword (empty on a sample line), the
// word as written and the value read from it.
Warning Word(std::int64_t line, const char* keyword, const char* word, double value) {
    return warned::NumberWord{line, keyword, word, value};
}

class NumberWords : public ::testing::TestWithParam<NumberWordCase> {};

TEST_P(NumberWords, AreToldWithTheLineTheWordAndTheValueRead) {
    const auto record = std::make_unique<CircuitDescription>();
    // The read must succeed and report exactly these warnings, in this order.
    const ReadResult result = testing::ReadText(GetParam().text, *record);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.warnings(), GetParam().warnings);
}

// A word that is wholly a number gives no warning, even when it overflows. Carriage returns before
// the line end are not part of the word, and only the first word after a keyword is checked. A
// type code is read as an integer, so "3.9" and "3e0" are reported with 3. A keyword with no word,
// or with blanks only, is reported with an empty word and 0. In the sample block "# 5" gives the
// word "#", while blank lines give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberWords,
    ::testing::Values(
        // Wholly numbers: nothing to tell.
        NumberWordCase{"Plain", "f_min 10\nf_max 1e4\nY_max -5.\nY_memori .5\ngain_hosei +6.02\n", {}},
        NumberWordCase{"HugeIsStillANumber", "f_max 1e999\nf_min -1e-999\n", {}},
        NumberWordCase{"CarriageReturnEndsNoNumber", "f_max 7\r\r\nf_min 1\r\n", {}},
        NumberWordCase{"WordsAfterTheValueAreLeftAlone", "f_max 7 Hz\n", {}},
        NumberWordCase{"WholeType", "begin\ntype +3\nend\n", {}},
        NumberWordCase{"BlankAndEndSampleLines", "begin_hakei_data\n1\n\n   \n-2.5\nend\n", {}},
        // Read by their leading digits.
        NumberWordCase{"UnitPrefix", "begin\nC1 10n\nR 1k\nend\n", {Word(2, "C1", "10n", 10.0), Word(3, "R", "1k", 1.0)}},
        NumberWordCase{"DecimalComma", "f_max 1,5\n", {Word(1, "f_max", "1,5", 1.0)}},
        NumberWordCase{"NoDigits", "f_min abc\n", {Word(1, "f_min", "abc", 0.0)}},
        NumberWordCase{"ExponentWithoutDigits", "f_max 1e\n", {Word(1, "f_max", "1e", 1.0)}},
        NumberWordCase{"SignAlone", "f_max -\n", {Word(1, "f_max", "-", 0.0)}},
        NumberWordCase{"HugeWithATail", "f_max 1e999x\n", {Word(1, "f_max", "1e999x", kInf)}},
        NumberWordCase{"FractionalType", "begin\ntype 3.9\nend\n", {Word(2, "type", "3.9", 3.0)}},
        NumberWordCase{"TypeWithAnExponent", "begin\ntype 3e0\nend\n", {Word(2, "type", "3e0", 3.0)}},
        NumberWordCase{"CarriageReturnLeftOutOfTheWord", "f_max 7k\r\r\n", {Word(1, "f_max", "7k", 7.0)}},
        NumberWordCase{"KeywordAlone", "f_min 1\nsampling_period\nbegin\nL1   \nend\n",
                       {Word(2, "sampling_period", "", 0.0), Word(4, "L1", "", 0.0)}},
        NumberWordCase{"SampleWords", "begin_hakei_data\n1\nabc\n\n# 5\n2.5V\nend\n",
                       {Word(3, "", "abc", 0.0), Word(5, "", "#", 0.0), Word(6, "", "2.5V", 2.5)}}),
    [](const auto& test) { return std::string(test.param.name); });

// A long block of such words is told by its first words and a count.
TEST(NumberWordsTold, StopOneByOneAfterTheFirstHundred) {
    std::string text = "begin_hakei_data\n";
    for (int n = 0; n < 150; ++n) text += "x\n";
    const auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = testing::ReadText(text + "end\n", *record);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.warnings().size(), 101u);
    EXPECT_EQ(result.warnings()[0], Word(2, "", "x", 0.0));
    EXPECT_EQ(result.warnings()[99], Word(101, "", "x", 0.0));
    EXPECT_EQ(result.warnings()[100], Warning{warned::MoreNumberWords{50}});
    // All 150 samples are still counted, even though most were not reported.
    EXPECT_EQ(record->sample_count, 150);
}

// A refused read tells nothing of the words before the refused line.
TEST(NumberWordsTold, NotWhenTheReadIsRefused) {
    const auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = testing::ReadText("f_max 10k\nbogus\n", *record);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.warnings().empty());
}

}  // namespace
}  // namespace vesk
