// vesk check and vesk freq run as separate processes: exact output, messages
// and exit status.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

// What may stand outside a block, as a refused line names it.
const std::string kTopLevelHolds =
    "outside a block a line holds f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period, begin, "
    "begin_hakei_data or a comment with # in its first column\n";

using testing::Lines;
using testing::ReadFile;
using testing::RunVesk;
namespace fs = std::filesystem;

// The data-folder macros are pasted onto string literals, so each must expand to a quoted path.
const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";
std::string Fixture(const char* name) { return std::string(VESK_TEST_DATA_DIR "/cli/") + name; }

// Text form: the header values share one column, each element prints as its index, type, R, L1 and
// C1, and the samples appear only as a count.
TEST(CheckCommand, SummarisesTheExample) {
    const auto r = RunVesk({"check", kExample});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "f_min           10\n"
              "f_max           20000\n"
              "Y_max           60\n"
              "Y_memori        10\n"
              "gain_hosei      0\n"
              "sampling_period 10\n"
              "elements        2\n"
              "  0: type 4  R 0  L1 0.001  C1 0\n"
              "  1: type 3  R 0  L1 0  C1 1e-06\n"
              "samples         4\n");
}

// JSON keeps a decimal point on every stored double (10.0, 0.0), leaves element_count and
// sample_count as integers, and lists the samples one by one.
TEST(CheckCommand, PrintsTheRecordAsJson) {
    const auto r = RunVesk({"check", kExample, "--json"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.out,
              "{\"f_min\":10.0,\"f_max\":20000.0,\"Y_max\":60.0,\"Y_memori\":10.0,\"gain_hosei\":0.0,"
              "\"sampling_period\":10.0,\"element_count\":2,\"elements\":["
              "{\"type\":4,\"R\":0.0,\"L1\":0.001,\"C1\":0.0},{\"type\":3,\"R\":0.0,\"L1\":0.0,\"C1\":1e-06}],"
              "\"sample_count\":4,\"samples\":[0.0,1.0,1.0,0.0]}\n");
}

// A refused file still has its record printed on standard output. The error line, with the path
// and line number, goes to standard error, and the exit status is 1.
TEST(CheckCommand, PrintsTheRecordThenRefusesABadType) {
    const auto r = RunVesk({"check", Fixture("bad_type.txt"), "--json"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, Fixture("bad_type.txt") + ":7: section 2: type 9 is not an element type (1 to 8)\n");
    // Infinite values print as the quoted strings "inf" and "-inf", since JSON has no literal for
    // infinity.
    EXPECT_NE(r.out.find("{\"type\":2,\"R\":\"inf\",\"L1\":0.0,\"C1\":0.0}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"samples\":[\"-inf\",0.5]"), std::string::npos) << r.out;
}

// The same values as resistive_divider.txt, written with words the reader
// reads by their leading digits or without a value.
const char* const kLeadingDigits = "leading_digits.txt";
// Each entry is the text after the file path, in line order. check lists these as warnings and
// freq prints them on standard error. A missing value, which is read as 0, counts among them.
const std::vector<std::string> kLeadingDigitsTold = {
    ":1: '100Hz' is read as 100", ":3: gain_hosei has no value; it is read as 0", ":5: '2.0' is read as 2",
    ":6: '50R' is read as 50", ":10: '50,0' is read as 50"};

// Each entry becomes the path, the entry and a newline, so an empty list gives an empty string.
std::string ToldOnStandardError(const std::string& file, const std::vector<std::string>& told) {
    std::string text;
    for (const std::string& line : told) text += file + line + '\n';
    return text;
}

// check keeps these warnings off standard error. Its output must be the clean file's summary plus
// a count and the warnings indented two spaces, so every value read by its leading digits must
// equal its full spelling.
TEST(CheckCommand, ListsTheWordsReadByTheirLeadingDigits) {
    const std::string file = Fixture(kLeadingDigits);
    const auto r = RunVesk({"check", file});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    const auto clean = RunVesk({"check", Fixture("resistive_divider.txt")});
    std::string listed = "warnings        5\n";
    for (const std::string& line : kLeadingDigitsTold) listed += "  " + file + line + '\n';
    EXPECT_EQ(r.out, clean.out + listed);
}

// The clean output's closing brace and newline are cut off, and the warnings array is appended
// before a new brace. Every other field must therefore match the clean file's, and the missing
// value shows as an empty word.
TEST(CheckCommand, GivesTheWordsReadByTheirLeadingDigitsInJson) {
    const auto r = RunVesk({"check", Fixture(kLeadingDigits), "--json"});
    EXPECT_EQ(r.exit_status, 0);
    const auto clean = RunVesk({"check", Fixture("resistive_divider.txt"), "--json"});
    // Without this the two-character cut below would remove the wrong text.
    ASSERT_TRUE(clean.out.ends_with("}\n"));
    EXPECT_EQ(r.out, clean.out.substr(0, clean.out.size() - 2) +
                         ",\"warnings\":[{\"line\":1,\"word\":\"100Hz\",\"value\":100.0},"
                         "{\"line\":3,\"word\":\"\",\"value\":0.0},{\"line\":5,\"word\":\"2.0\",\"value\":2.0},"
                         "{\"line\":6,\"word\":\"50R\",\"value\":50.0},{\"line\":10,\"word\":\"50,0\",\"value\":50.0}]}\n");
}

// Shared by check, which lists it as a warning, and by freq, which prints it on standard error.
const char* const kNoRange = ": warning: f_min and f_max are both 0; the frequency sweep is the single point 0 Hz\n";

// Both sweep ends at 0 is only a warning, so check still exits 0. In JSON the warning is an object
// holding the two ends, printed here without a decimal point.
TEST(CheckCommand, TellsOfAnEmptySweepRange) {
    const std::string file = Fixture("no_sweep_range.txt");
    const auto text = RunVesk({"check", file});
    EXPECT_EQ(text.exit_status, 0);
    EXPECT_TRUE(text.out.ends_with("samples         0\nwarnings        1\n  " + file + kNoRange)) << text.out;
    const auto json = RunVesk({"check", file, "--json"});
    EXPECT_TRUE(json.out.ends_with(",\"warnings\":[{\"f_min\":0,\"f_max\":0}]}\n")) << json.out;
}

// Only where the sweep takes both its ends from the file.
TEST(FreqCommand, TellsOfAnEmptySweepRangeItSweeps) {
    // When --to supplies one end, the run still succeeds but prints no warning.
    const std::string file = Fixture("no_sweep_range.txt");
    const auto from_file = RunVesk({"freq", file, "--csv", "-"});
    EXPECT_EQ(from_file.exit_status, 0);
    EXPECT_EQ(from_file.err, file + kNoRange);
    const auto given = RunVesk({"freq", file, "--to", "100", "--csv", "-"});
    EXPECT_EQ(given.exit_status, 0);
    EXPECT_EQ(given.err, "");
}

// Told before the output, which stays what the same values written in full give.
TEST(FreqCommand, TellsOfWordsReadByTheirLeadingDigitsAndWritesTheSameCsv) {
    // The CSV must equal, byte for byte, the one from the same values written in full.
    const std::string file = Fixture(kLeadingDigits);
    const auto r = RunVesk({"freq", file, "--csv", "-"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, ToldOnStandardError(file, kLeadingDigitsTold));
    EXPECT_EQ(r.out, RunVesk({"freq", Fixture("resistive_divider.txt"), "--csv", "-"}).out);
}

// The sweep runs from 100 to 10000 Hz in 1001 evenly spaced points after the header. The step is
// (10000 - 100) / 1000 = 9.9, which makes 109.9 the second point.
TEST(FreqCommand, WritesTheSweepAsCsv) {
    const auto r = RunVesk({"freq", Fixture("resistive_divider.txt"), "--csv", "-"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[0], "frequency_hz,level_db");
    EXPECT_EQ(lines[1], "100,6.020599913279624");  // 20*log10(2)
    EXPECT_EQ(lines[2], "109.9,6.020599913279624");
    EXPECT_EQ(lines[1001], "10000,6.020599913279624");
}

// This sweep runs from 0 to 1000 Hz, and the empty ladder gives -3.5 dB at both ends, 0 Hz
// included.
TEST(FreqCommand, EmptyLadderIsFlatAtMinusTheGainCorrection) {
    const auto r = RunVesk({"freq", Fixture("no_elements.txt"), "--csv", "-"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[1], "0,-3.5");
    EXPECT_EQ(lines[1001], "1000,-3.5");
}

// Ladders whose |A| passes 1e154, where A.re^2 + A.im^2 overflows: every
// level is a finite number of dB, and the named point's that of the closed form.
TEST(FreqCommand, LevelStaysFiniteWhereTheSquaresOfAOverflow) {
    const struct {
        const char* file;
        std::size_t line;  // 1 is the sweep's first point
        double level_db;
    } cases[] = {
        // Three pairs of series C and shunt L at 0 Hz, each section -1e50:
        // |A| = 1e300 to 1e-15, behind the 50-ohm shunt resistor too.
        {"highpass_from_dc.txt", 1, 6000.0},
        // Eight L-C pairs of 1 H and 1 F at 1 GHz: A = omega^16 to 1e-18,
        // 320*log10(TwoPi * 1e9).
        {"deep_stopband.txt", 1001, 3135.4175578745617},
    };
    // Every point must parse and be finite; only the pinned point is compared, within 1e-9 dB.
    for (const auto& c : cases) {
        const auto r = RunVesk({"freq", Fixture(c.file), "--csv", "-"});
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 1002u) << c.file;
        for (std::size_t b = 1; b < lines.size(); ++b) {
            const std::string& line = lines[b];
            const std::size_t comma = line.find(',');
            ASSERT_NE(comma, std::string::npos) << c.file << ": " << line;
            double level = 0.0;
            // from_chars ignores the locale but accepts the inf and nan spellings, so the isfinite
            // check that follows is what catches a non-finite level.
            const auto parsed = std::from_chars(line.data() + comma + 1, line.data() + line.size(), level);
            ASSERT_EQ(parsed.ec, std::errc{}) << c.file << ": " << line;
            ASSERT_TRUE(std::isfinite(level)) << c.file << ": " << line;
            if (b == c.line) {
                EXPECT_NEAR(level, c.level_db, 1e-9) << c.file << ": " << line;
            }
        }
    }
}

// The de_DE locale writes a comma as the decimal separator. The CSV under it must equal the
// default run's, so neither reading the file nor printing numbers may follow the locale.
TEST(FreqCommand, ParsesAndPrintsNumbersWhateverTheLocale) {
    const auto c = RunVesk({"freq", kExample, "--csv", "-"});
    const auto de = RunVesk({"freq", kExample, "--csv", "-"}, {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"});
    EXPECT_EQ(de.exit_status, 0);
    EXPECT_EQ(de.out, c.out);
    // Pinning a value means the two runs cannot both be wrong in the same way and still pass.
    EXPECT_EQ(Lines(c.out).at(1), "10,-3.429058552621978e-05");
}

class CsvFileTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder_;
};

// A named file leaves standard output empty, holds exactly what "-" prints, and is the only entry
// in the folder, so no temporary file is left beside it.
TEST_F(CsvFileTest, WritesTheFileWholeWithNothingElseLeft) {
    const fs::path out = folder_.Path("sweep.csv");
    const auto r = RunVesk({"freq", kExample, "--csv", out.string()});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(out), RunVesk({"freq", kExample, "--csv", "-"}).out);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"sweep.csv"});
}

// Neither refused input may create the file; the folder must stay empty after both runs.
TEST_F(CsvFileTest, RefusedInputLeavesNoFile) {
    const fs::path out = folder_.Path("sweep.csv");
    for (const char* fixture : {"malformed.txt", "bad_type.txt"}) {
        EXPECT_EQ(RunVesk({"freq", Fixture(fixture), "--csv", out.string()}).exit_status, 1);
    }
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST_F(CsvFileTest, UnwritableDestinationIsReported) {
    const auto r = RunVesk({"freq", kExample, "--csv", folder_.Path("no/such/folder.csv").string()});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    int exit_status;
    std::string err;  // exact, or the beginning when ends with "..."
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Every refusal leaves standard output empty. An expected message ending in "..." is compared as a
// prefix without those dots; any other message must match exactly.
TEST_P(RefusalTest, SaysWhyOnStandardError) {
    const RefusalCase& c = GetParam();
    const auto r = RunVesk(c.arguments);
    EXPECT_EQ(r.exit_status, c.exit_status);
    EXPECT_EQ(r.out, "");
    if (c.err.ends_with("...")) {
        EXPECT_TRUE(r.err.starts_with(c.err.substr(0, c.err.size() - 3))) << r.err;
    } else {
        EXPECT_EQ(r.err, c.err);
    }
}

// The lambda names each test after its case, so the names must be unique identifiers. Input errors
// exit 1 with the path, and a folder gets the same message as a missing file. Usage errors exit 2
// with a "vesk:" line and a pointer to --help.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFile", {"freq", "/no/such/file.txt", "--csv", "-"}, 1,
                    "/no/such/file.txt: cannot open the file (missing, unreadable or not a regular file)\n"},
        RefusalCase{"Folder", {"check", VESK_SOURCE_DIR}, 1,
                    VESK_SOURCE_DIR ": cannot open the file (missing, unreadable or not a regular file)\n"},
        RefusalCase{"MalformedLine", {"freq", Fixture("malformed.txt"), "--csv", "-"}, 1,
                    Fixture("malformed.txt") + ":2: unknown keyword in \"F_MAX 10\"; " + kTopLevelHolds},
        RefusalCase{"MalformedLineOnCheck", {"check", Fixture("malformed.txt")}, 1,
                    Fixture("malformed.txt") + ":2: unknown keyword in \"F_MAX 10\"; " + kTopLevelHolds},
        RefusalCase{"TypeError", {"freq", Fixture("bad_type.txt"), "--csv", "-"}, 1,
                    Fixture("bad_type.txt") + ":7: section 2: type 9 is not an element type (1 to 8)\n"},
        RefusalCase{"NoCommand", {"freq"}, 2, "vesk: expected a command and one FILE\nTry 'vesk --help'.\n"},
        RefusalCase{"UnknownCommand", {"plot", kExample}, 2, "vesk: unknown command: plot\nTry 'vesk --help'.\n"},
        RefusalCase{"UnknownOption", {"freq", kExample, "--bogus"}, 2, "vesk: unknown option: --bogus\nTry 'vesk --help'.\n"},
        RefusalCase{"JsonWithFreq", {"freq", kExample, "--json"}, 2, "vesk: --json goes with check\nTry 'vesk --help'.\n"},
        RefusalCase{"ImageOfUnknownKind", {"freq", kExample, "-o", "out.bmp"}, 2,
                    "vesk: -o needs a file name ending in .png or .svg\nTry 'vesk --help'.\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
