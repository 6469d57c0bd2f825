// The limit file reader: limit lines as values with their line numbers,
// and every malformed line refused with its number and what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "circuit/limit_file_reader.h"
#include "temporary_folder.h"

namespace vesk {

// Lets gtest print a problem as "line: what" when an equality check on problems fails.
void PrintTo(const LimitFileProblem& problem, std::ostream* out) { *out << problem.line << ": " << problem.what; }

namespace {

TEST(LimitFileReader, ReadsEveryQuantityAndBoundWithSiNumbersAndComments) {
    // The text covers one line for each quantity, with tabs, a carriage return, a trailing
    // comment, SI prefixes and no final line feed. The heading comment and the blank line still
    // count, so the first limit line is number 3.
    const std::string text =
        "# quantity  bound value band\n"
        "\n"
        "level max 1 from 0 to 1k   # passband\n"
        "level\tmin 40 from 2.5k to 100k\r\n"
        "ripple max 0.5 from 0 to 1k\n"
        "delay max 1.2m from 10 to 900\n"
        "delay_variation max 100u from 10 to 900\n"
        "return_loss min 14 from 0 to 1k\n"
        "vswr max 1.5 from 1M to 1G";  // no line feed at the end
    const LimitFileReading reading = ParseLimitFile(text);
    // The streamed message is built only when the check fails, and in that case the variant holds
    // a problem, so the std::get is sound.
    ASSERT_TRUE(std::holds_alternative<LimitFile>(reading)) << std::get<LimitFileProblem>(reading).what;
    // Prefixes scale the number as decimal text: 2.5k is 2500, 1.2m is 1.2e-3, 100u is 100e-6, and
    // 1M and 1G are 1e6 and 1e9.
    const std::vector<LimitLine> expected{
        {3, LimitQuantity::kLevel, LimitBound::kMax, 1.0, 0.0, 1000.0},
        {4, LimitQuantity::kLevel, LimitBound::kMin, 40.0, 2500.0, 100000.0},
        {5, LimitQuantity::kRipple, LimitBound::kMax, 0.5, 0.0, 1000.0},
        {6, LimitQuantity::kDelay, LimitBound::kMax, 1.2e-3, 10.0, 900.0},
        {7, LimitQuantity::kDelayVariation, LimitBound::kMax, 100e-6, 10.0, 900.0},
        {8, LimitQuantity::kReturnLoss, LimitBound::kMin, 14.0, 0.0, 1000.0},
        {9, LimitQuantity::kVswr, LimitBound::kMax, 1.5, 1e6, 1e9},
    };
    EXPECT_EQ(std::get<LimitFile>(reading).lines, expected);
}

TEST(LimitFileReader, AOneFrequencyBandAndAMinusZeroStartAreBands) {
    // A band may start at -0 and may be a single frequency, with from equal to to.
    const LimitFileReading reading = ParseLimitFile("level min 3 from -0 to 0\nlevel max 3 from 5 to 5\n");
    ASSERT_TRUE(std::holds_alternative<LimitFile>(reading));
    const auto& lines = std::get<LimitFile>(reading).lines;
    // Since -0 == 0, only signbit shows that the start was stored as a plain zero.
    EXPECT_FALSE(std::signbit(lines[0].from_hz));
    EXPECT_EQ(lines[1].from_hz, lines[1].to_hz);
}

// One refusal row holds the name gtest shows for the test, the file text and the exact problem
// expected.
struct RefusalCase {
    const char* name;
    std::string text;
    LimitFileProblem problem;

    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class LimitFileReaderRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LimitFileReaderRefuses, WithTheLineAndWhatIsWrong) {
    const LimitFileReading reading = ParseLimitFile(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<LimitFileProblem>(reading));
    // Both the line number and the message text must match.
    EXPECT_EQ(std::get<LimitFileProblem>(reading), GetParam().problem);
}

// This message is shared by every line of the wrong shape: too few or too many words, or a word
// other than "from" or "to" in their places.
constexpr const char* kShape = "expected QUANTITY max|min VALUE from HZ to HZ";

INSTANTIATE_TEST_SUITE_P(
    Table, LimitFileReaderRefuses,
    ::testing::Values(
        RefusalCase{"Empty", "", {0, "holds no limit line"}},
        RefusalCase{"OnlyComments", "# nothing\n\n   # here\n", {0, "holds no limit line"}},
        RefusalCase{"TooFewWords", "level max 1 from 0\n", {1, kShape}},
        RefusalCase{"TooManyWords", "level max 1 from 0 to 1 Hz\n", {1, kShape}},
        RefusalCase{"NoFrom", "\nlevel max 1 at 0 to 1\n", {2, kShape}},
        RefusalCase{"NoTo", "level max 1 from 0 until 1\n", {1, kShape}},
        RefusalCase{"UnknownQuantity", "gain max 1 from 0 to 1\n",
                    {1, "unknown quantity \"gain\", expected level, ripple, delay, delay_variation, return_loss or vswr"}},
        RefusalCase{"UnknownBound", "level below 1 from 0 to 1\n", {1, "unknown bound \"below\", expected max or min"}},
        RefusalCase{"LimitNotANumber", "level max one from 0 to 1\n", {1, "the limit \"one\" is not a finite number"}},
        RefusalCase{"LimitInfinite", "level max inf from 0 to 1\n", {1, "the limit \"inf\" is not a finite number"}},
        RefusalCase{"LimitWithAUnit", "level max 1dB from 0 to 1\n", {1, "the limit \"1dB\" is not a finite number"}},
        RefusalCase{"FromNotANumber", "level max 1 from x to 1\n", {1, "the band's from \"x\" is not a finite number"}},
        RefusalCase{"ToInfinite", "level max 1 from 0 to inf\n", {1, "the band's to \"inf\" is not a finite number"}},
        RefusalCase{"FromBelowZero", "level max 1 from -1 to 1\n", {1, "the band's from (-1 Hz) is below 0"}},
        RefusalCase{"FromAboveTo", "level max 1 from 2k to 1k\n",
                    {1, "the band's from (2000 Hz) is above its to (1000 Hz)"}},
        RefusalCase{"FirstProblemAfterGoodLines", "level max 1 from 0 to 1\nripple max 1 from 0 to 1\nvswr\n",
                    {3, kShape}},
        RefusalCase{"NotUtf8", "level \xff\xfe 1 from 0 to 1\n", {1, "unknown bound \"\xef\xbf\xbd\xef\xbf\xbd\", expected max or min"}},
        RefusalCase{"NulInAWord", std::string("level max 1\0 from 0 to 1\n", 26),
                    {1, std::string("the limit \"1\0\" is not a finite number", 37)}}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST(LimitFileProblems, ProblemTextNamesTheFileAndTheLine) {
    EXPECT_EQ(LimitFileProblemText("a.limits", {3, "what"}), "a.limits:3: what");
    EXPECT_EQ(LimitFileProblemText("a.limits", {0, "what"}), "a.limits: what");
}

TEST(LimitFileProblems, AMissingFileOrAFolderIsRefusedAsAWhole) {
    const testing::TemporaryFolder folder;
    // A missing file is a problem of the whole file, so its line is 0. Its message text is not
    // pinned down here.
    const LimitFileReading missing = ReadLimitFile(folder.Path("none.limits").string());
    ASSERT_TRUE(std::holds_alternative<LimitFileProblem>(missing));
    EXPECT_EQ(std::get<LimitFileProblem>(missing).line, 0);
    // Passes the temporary folder itself instead of a file inside it.
    const LimitFileReading a_folder = ReadLimitFile(folder.path().string());
    ASSERT_TRUE(std::holds_alternative<LimitFileProblem>(a_folder));
    EXPECT_EQ(std::get<LimitFileProblem>(a_folder), (LimitFileProblem{0, "is a folder, not a file"}));
    // Write returns the path of the file it created, and ReadLimitFile reads that file.
    const LimitFileReading good = ReadLimitFile(folder.Write("good.limits", "vswr max 2 from 0 to 1\n"));
    EXPECT_TRUE(std::holds_alternative<LimitFile>(good));
}

}  // namespace
}  // namespace vesk
