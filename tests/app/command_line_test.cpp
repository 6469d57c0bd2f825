// Every spelling of the command line through the real program: the accepted
// ones do their work, everything else is a usage error (exit 2, its problem
// and a pointer to --help on standard error, nothing written), and no
// spelling makes vesk abort or die on a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

using testing::RunVesk;
namespace fs = std::filesystem;

// The accepted cases write pictures, CSV, Touchstone and snap output from this one example.
const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";

// The name also becomes the test's name suffix through the lambda at the end of the table, so it
// must be unique and a valid identifier.
struct SpellingCase {
    const char* name;
    std::vector<std::string> arguments;  // "OUT/" starts a path in a fresh folder
    // 0 when the line is accepted and 1 when the run goes on to refuse the input, as for a FILE
    // named "-". 2 marks a usage error, which brings the stricter checks in the test.
    int exit_status;
    const char* err_start;  // what standard error starts with
};

// gtest finds this through argument-dependent lookup when it prints a parameter, so a failure
// shows the case's name rather than its members.
void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

// A new folder for each test receives every OUT/ path. A case's outputs therefore go nowhere else,
// and a usage error can be shown to have written nothing.
class CommandLineSpelling : public ::testing::TestWithParam<SpellingCase> {
protected:
    // Copies the table's arguments with the first OUT/ in each replaced by the folder's path and a
    // slash. Because find searches the whole argument, joined spellings work too: "-oOUT/a.png"
    // becomes "-o", then the folder, then "/a.png". The table itself stays unchanged, since each
    // argument is taken by value.
    std::vector<std::string> Arguments() const {
        std::vector<std::string> arguments;
        for (std::string argument : GetParam().arguments) {
            if (const auto at = argument.find("OUT/"); at != std::string::npos) {
                // 4 is the length of "OUT/".
                argument.replace(at, 4, folder_.path().string() + "/");
            }
            arguments.push_back(argument);
        }
        return arguments;
    }

    // Being a fixture member, this is the same folder for Arguments() and for the test body's
    // emptiness check.
    testing::TemporaryFolder folder_;
};

// For accepted cases err_start is empty, so only the status and a normal exit are really checked.
TEST_P(CommandLineSpelling, IsAcceptedOrAUsageErrorNeverACrash) {
    const SpellingCase& c = GetParam();
    const auto r = RunVesk(Arguments());
    // The assertion treats -1 as a run that did not exit normally and stops there, before the
    // status or text is compared.
    ASSERT_NE(r.exit_status, -1) << "vesk did not exit normally";
    EXPECT_EQ(r.exit_status, c.exit_status) << r.err;
    // Only a prefix is compared. substr from 0 never throws: when standard error is shorter than
    // the prefix, it returns all of it and the comparison fails.
    EXPECT_EQ(r.err.substr(0, std::string(c.err_start).size()), c.err_start);
    // A usage error must be exactly two lines, the problem and the help pointer, with nothing on
    // standard output and no file in the folder. The error must therefore be found before any
    // output is written.
    if (c.exit_status == 2) {
        const std::vector<std::string> lines = testing::Lines(r.err);
        ASSERT_EQ(lines.size(), 2u) << r.err;
        EXPECT_EQ(lines[1], "Try 'vesk --help'.");
        EXPECT_EQ(r.out, "");
        // This also fails if a usage error left a partial or temporary file behind.
        EXPECT_TRUE(fs::is_empty(folder_.path())) << "a usage error wrote a file";
    }
}

// Accepted spellings include space, joined and = forms, options before FILE and an upper-case
// .PNG. "-" as FILE is a file name, not standard input, so it fails with status 1. A bare "--" and
// single-dash words such as -platform or -style are unknown options. --points rejects 1, 1000002
// and 1e3, and --to rejects inf and 1e999. --ymax given before --view impedance is still checked
// against the log axis. Eight --compare files pass and nine fail, and -o never takes "-".
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineSpelling,
    ::testing::Values(
        SpellingCase{"DashOSpace", {"freq", kExample, "-o", "OUT/a.png"}, 0, ""},
        SpellingCase{"DashOJoined", {"freq", kExample, "-oOUT/a.png"}, 0, ""},
        SpellingCase{"OutputSpace", {"wave", kExample, "--output", "OUT/a.svg"}, 0, ""},
        SpellingCase{"OutputEquals", {"freq", kExample, "--output=OUT/a.PNG"}, 0, ""},
        SpellingCase{"CsvSpace", {"freq", kExample, "--csv", "OUT/a.csv"}, 0, ""},
        SpellingCase{"CsvEquals", {"wave", kExample, "--csv=OUT/a.csv"}, 0, ""},
        SpellingCase{"CsvAndPicture", {"wave", kExample, "-oOUT/a.png", "--csv=OUT/a.csv"}, 0, ""},
        SpellingCase{"OptionsBeforeTheFile", {"freq", "--csv", "OUT/a.csv", kExample}, 0, ""},
        SpellingCase{"Json", {"check", kExample, "--json"}, 0, ""},
        SpellingCase{"ShortHelp", {"-h"}, 0, ""},
        SpellingCase{"HelpAfterACommand", {"freq", "--help"}, 0, ""},
        SpellingCase{"Version", {"--version"}, 0, ""},
        SpellingCase{"SweepOptions",
                     {"freq", kExample, "--from=100", "--to", "1e4", "--points", "11", "--sweep", "log", "--csv",
                      "OUT/a.csv"},
                     0, ""},
        SpellingCase{"AFileNamedDash", {"check", "-"}, 1, "-: cannot open the file"},
        SpellingCase{"DoubleDashO", {"freq", kExample, "--o=OUT/x.png"}, 2, "vesk: unknown option: --o="},
        SpellingCase{"QtPlatformOption", {"freq", kExample, "-o", "OUT/x.png", "-platform", "bogus"}, 2,
                     "vesk: unknown option: -platform"},
        SpellingCase{"QtStyleOption", {"freq", kExample, "-style=fusion"}, 2, "vesk: unknown option: -style"},
        SpellingCase{"UnknownLongOption", {"wave", kExample, "--bogus"}, 2, "vesk: unknown option: --bogus"},
        SpellingCase{"BareDoubleDash", {"check", "--", kExample}, 2, "vesk: unknown option: --"},
        SpellingCase{"MissingOutputValue", {"freq", kExample, "-o"}, 2, "vesk: -o needs a value"},
        SpellingCase{"MissingCsvValue", {"freq", kExample, "--csv"}, 2, "vesk: --csv needs a value"},
        SpellingCase{"EmptyCsvValue", {"freq", kExample, "--csv="}, 2, "vesk: --csv needs OUT"},
        SpellingCase{"EmptyJoinedOutput", {"freq", kExample, "-o="}, 2, "vesk: -o needs a file name"},
        SpellingCase{"FlagWithAValue", {"check", kExample, "--json=yes"}, 2, "vesk: --json takes no value"},
        SpellingCase{"SecondFile", {"freq", kExample, kExample}, 2, "vesk: expected a command and one FILE"},
        SpellingCase{"NoFile", {"wave"}, 2, "vesk: expected a command and one FILE"},
        SpellingCase{"TwiceTheSameOption", {"freq", kExample, "--csv", "OUT/a", "--csv=OUT/b"}, 2,
                     "vesk: --csv is given twice"},
        SpellingCase{"JsonWithWave", {"wave", kExample, "--json"}, 2, "vesk: --json goes with check"},
        SpellingCase{"SweepWithWave", {"wave", kExample, "--from", "1"}, 2, "vesk: --from goes with freq"},
        SpellingCase{"OutputWithCheck", {"check", kExample, "-oOUT/a.png"}, 2, "vesk: --output goes with"},
        SpellingCase{"TooFewPoints", {"freq", kExample, "--points", "1"}, 2, "vesk: --points needs"},
        SpellingCase{"TooManyPoints", {"freq", kExample, "--points=1000002"}, 2, "vesk: --points needs"},
        SpellingCase{"PointsNotAWholeNumber", {"freq", kExample, "--points", "1e3"}, 2, "vesk: --points needs"},
        SpellingCase{"FromNotANumber", {"freq", kExample, "--from", "ten"}, 2, "vesk: --from needs"},
        SpellingCase{"ToInfinite", {"freq", kExample, "--to", "inf"}, 2, "vesk: --to needs"},
        SpellingCase{"ToOverflowing", {"freq", kExample, "--to", "1e999"}, 2, "vesk: --to needs"},
        SpellingCase{"UnknownSweep", {"freq", kExample, "--sweep", "cubic"}, 2, "vesk: --sweep needs lin or log"},
        SpellingCase{"UnknownColumn", {"freq", kExample, "--columns", "level,gain"}, 2,
                     "vesk: --columns needs a comma-separated list of level, phase, delay, zin, abcd, s11, s21 and vswr, not "
                     "\"level,gain\"\n"},
        SpellingCase{"EmptyColumn", {"freq", kExample, "--columns=level,"}, 2, "vesk: --columns needs"},
        SpellingCase{"ZeroZ0", {"freq", kExample, "--touchstone", "OUT/a.s2p", "--z0", "0"}, 2, "vesk: --z0 needs"},
        SpellingCase{"Z0WithoutTouchstone", {"freq", kExample, "--z0", "75"}, 2, "vesk: --z0 goes with --touchstone"},
        SpellingCase{"Z0WithTerminations", {"freq", kExample, "--columns", "s21", "--z0", "75", "--terminations"}, 2,
                     "vesk: --z0 and --terminations both set the ports"},
        SpellingCase{"Z0WithTheReturnLossView", {"freq", kExample, "--z0", "75", "--view", "return_loss", "-oOUT/a.png"},
                     0, ""},
        SpellingCase{"Z0WithTheLevelView", {"freq", kExample, "--z0", "75", "--view", "level", "-oOUT/a.png"}, 2,
                     "vesk: --z0 goes with --touchstone, --spec, an S-parameter column (s11, s21, vswr) or --view "
                     "return_loss\n"},
        SpellingCase{"TerminationsWithWave", {"wave", kExample, "--terminations"}, 2,
                     "vesk: --terminations goes with check, freq and yield"},
        SpellingCase{"IdealWithInductorQ", {"freq", kExample, "--ideal", "--inductor-q", "80"}, 2,
                     "vesk: --ideal ignores every Q"},
        SpellingCase{"InductorQNotANumber", {"freq", kExample, "--inductor-q", "high"}, 2,
                     "vesk: --inductor-q needs Q or Q@HZ"},
        SpellingCase{"InductorQNegative", {"wave", kExample, "--inductor-q", "-3"}, 2,
                     "vesk: --inductor-q needs Q or Q@HZ"},
        SpellingCase{"CapacitorQAtNothing", {"freq", kExample, "--capacitor-q", "80@"}, 2,
                     "vesk: --capacitor-q needs Q or Q@HZ"},
        SpellingCase{"CapacitorQAtZero", {"freq", kExample, "--capacitor-q=80@0"}, 2,
                     "vesk: --capacitor-q needs Q or Q@HZ"},
        SpellingCase{"IdealWithCheck", {"check", kExample, "--ideal"}, 2, "vesk: --ideal goes with freq and wave"},
        SpellingCase{"UnknownView", {"freq", kExample, "-o", "OUT/a.png", "--view", "nyquist"}, 2,
                     "vesk: --view needs level, bode, delay, impedance or return_loss, not \"nyquist\"\n"},
        SpellingCase{"ListViewWords", {"--list-words", "views"}, 0, ""},
        SpellingCase{"ListColumnWordsAfterACommand", {"freq", kExample, "--list-words=columns"}, 0, ""},
        SpellingCase{"ListOtherWords", {"--list-words", "options"}, 2,
                     "vesk: --list-words needs views, columns, series or kinds\n"},
        SpellingCase{"Snap", {"snap", kExample, "--series", "E12"}, 0, ""},
        SpellingCase{"SnapAllOptions", {"snap", "--kinds=L,C", kExample, "--series=E192", "-oOUT/a.txt"}, 0, ""},
        SpellingCase{"SnapWithoutSeries", {"snap", kExample, "-o", "OUT/a.txt"}, 2,
                     "vesk: snap needs --series E3|E6|E12|E24|E48|E96|E192\n"},
        SpellingCase{"UnknownSeries", {"snap", kExample, "--series", "E7"}, 2,
                     "vesk: --series needs E3, E6, E12, E24, E48, E96 or E192, not \"E7\"\n"},
        SpellingCase{"UnknownKind", {"snap", kExample, "--series", "E6", "--kinds", "R,X"}, 2,
                     "vesk: --kinds needs a comma-separated list of R, L and C, not \"R,X\"\n"},
        SpellingCase{"KindTwice", {"snap", kExample, "--series", "E6", "--kinds", "C,C"}, 2, "vesk: --kinds needs"},
        SpellingCase{"NoKinds", {"snap", kExample, "--series", "E6", "--kinds="}, 2, "vesk: --kinds needs"},
        SpellingCase{"EmptySnapOutput", {"snap", kExample, "--series", "E6", "--output="}, 2, "vesk: -o needs OUT\n"},
        SpellingCase{"SeriesWithFreq", {"freq", kExample, "--series", "E6"}, 2, "vesk: --series goes with snap\n"},
        SpellingCase{"CsvWithSnap", {"snap", kExample, "--series", "E6", "--csv", "OUT/a"}, 2,
                     "vesk: --csv goes with freq, wave and yield\n"},
        SpellingCase{"Compare", {"freq", kExample, "--compare", kExample, "-o", "OUT/a.svg"}, 0, ""},
        SpellingCase{"EightCompares",
                     {"wave", kExample, "-oOUT/a.png", "--compare", kExample, "--compare", kExample, "--compare",
                      kExample, "--compare", kExample, "--compare", kExample, "--compare", kExample, "--compare",
                      kExample, "--compare", kExample},
                     0, ""},
        SpellingCase{"NineCompares",
                     {"wave", kExample, "-oOUT/a.png", "--compare", kExample, "--compare", kExample, "--compare",
                      kExample, "--compare", kExample, "--compare", kExample, "--compare", kExample, "--compare",
                      kExample, "--compare", kExample, "--compare", kExample},
                     2, "vesk: --compare takes at most 8 files\n"},
        SpellingCase{"CompareWithCsvOnly", {"freq", kExample, "--compare", kExample, "--csv", "OUT/a.csv"}, 2,
                     "vesk: --compare goes with -o\n"},
        SpellingCase{"CompareWithoutAFile", {"freq", kExample, "-oOUT/a.png", "--compare="}, 2,
                     "vesk: --compare needs OTHER, a circuit file\n"},
        SpellingCase{"CompareWithCheck", {"check", kExample, "--compare", kExample}, 2,
                     "vesk: --compare goes with freq and wave\n"},
        SpellingCase{"ListWordsWithoutAList", {"--list-words"}, 2, "vesk: --list-words needs a value\n"},
        SpellingCase{"ViewWithoutPicture", {"freq", kExample, "--view", "bode"}, 2, "vesk: --view, --ymin and --ymax go with -o"},
        SpellingCase{"YminAboveYmax", {"freq", kExample, "-oOUT/a.png", "--ymin", "5", "--ymax", "5"}, 2,
                     "vesk: --ymin must be below --ymax"},
        SpellingCase{"YminAboveYmaxOnTheLogAxis", {"freq", kExample, "-oOUT/a.png", "--view=impedance", "--ymin=1e3", "--ymax=10"},
                     2, "vesk: --ymin must be below --ymax\n"},
        SpellingCase{"ZeroYminOnTheLogAxis", {"freq", kExample, "-oOUT/a.png", "--view", "impedance", "--ymin", "0"}, 2,
                     "vesk: --ymin needs a number above 0 for --view impedance, whose |Zin| axis is logarithmic, not "
                     "\"0\"\n"},
        SpellingCase{"NegativeYmaxBeforeTheLogView", {"freq", kExample, "--ymax=-5", "-oOUT/a.png", "--view=impedance"}, 2,
                     "vesk: --ymax needs a number above 0 for --view impedance, whose |Zin| axis is logarithmic, not "
                     "\"-5\"\n"},
        SpellingCase{"PositiveBoundsOnTheLogAxis",
                     {"freq", kExample, "-oOUT/a.svg", "--view", "impedance", "--ymin", "1e-3", "--ymax", "1e4"}, 0, ""},
        SpellingCase{"NegativeBoundsOnALinearAxis",
                     {"freq", kExample, "-oOUT/a.svg", "--view", "delay", "--ymin", "-1e-3", "--ymax", "-0"}, 0, ""},
        SpellingCase{"NotANumberYmin", {"freq", kExample, "-oOUT/a.png", "--view", "bode", "--ymin", "nan"}, 2,
                     "vesk: --ymin needs a finite number, not \"nan\"\n"},
        SpellingCase{"CsvAndTouchstoneToStandardOutput", {"freq", kExample, "--csv", "-", "--touchstone=-"}, 2,
                     "vesk: --csv and --touchstone both name standard output (-), which holds one output only\n"},
        SpellingCase{"TouchstoneAloneToStandardOutput", {"freq", kExample, "--touchstone", "-"}, 0, ""},
        SpellingCase{"CsvToStandardOutputBesideFiles",
                     {"freq", kExample, "--csv", "-", "--touchstone", "OUT/a.s2p", "-oOUT/a.png"}, 0, ""},
        SpellingCase{"PictureToStandardOutput", {"freq", kExample, "--csv", "-", "-o", "-"}, 2,
                     "vesk: -o needs a file name ending in .png or .svg\n"},
        SpellingCase{"AllFreqOptions",
                     {"freq", kExample, "--sweep=log", "--from=10", "--to=1e6", "--points=51", "--columns=level,phase,delay,zin,abcd",
                      "--csv=OUT/a.csv", "--touchstone=OUT/a.s2p", "--z0=75", "-oOUT/a.png", "--view=level", "--ymin=-10", "--ymax=90"},
                     0, ""},
        SpellingCase{"LogSweepThroughZero", {"freq", kExample, "--sweep=log", "--from", "0", "--csv", "OUT/a"},
                     2, "vesk: --sweep log needs both ends of the sweep finite and above 0 Hz: --from is 0\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The usage text is put together from the word lists; it reads as it always has.
TEST(CommandLineUsage, HelpPrintsTheUsageText) {
    // Standard output must equal usage.txt byte for byte, with nothing on standard error. Any
    // change to the word lists that alters the usage text needs that file updated as well.
    const auto r = RunVesk({"--help"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, testing::ReadFile(VESK_SOURCE_DIR "/tests/data/cli/usage.txt"));
}

// Returns the output as one word per line. The status check is an EXPECT because a gtest fatal
// assertion cannot be used in a function that returns a value.
std::vector<std::string> ListedWords(const std::string& list) {
    const auto r = RunVesk({"--list-words", list});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    return testing::Lines(r.out);
}

// Every word --list-words gives (the completion's words) is one the options
// take, and the lists hold every view and column.
TEST(CommandLineWords, TheListedWordsAreTheOnesTheOptionsTake) {
    // Each view's run writes the same picture path in this fresh folder; only the exit status is
    // checked.
    testing::TemporaryFolder folder;
    const std::string picture = (folder.path() / "a.svg").string();
    const std::vector<std::string> views = ListedWords("views");
    // Compared as an ordered list, so the order of the words is pinned as well.
    EXPECT_EQ(views, (std::vector<std::string>{"level", "bode", "delay", "impedance", "return_loss"}));
    for (const std::string& view : views) {
        // Three points keep each run short.
        const auto r = RunVesk({"freq", kExample, "--points", "3", "-o", picture, "--view", view});
        EXPECT_EQ(r.exit_status, 0) << view << ": " << r.err;
    }
    const std::vector<std::string> columns = ListedWords("columns");
    EXPECT_EQ(columns, (std::vector<std::string>{"level", "phase", "delay", "zin", "abcd", "s11", "s21", "vswr"}));
    std::string all;
    // Joins the words with commas and no leading comma, giving
    // "level,phase,delay,zin,abcd,s11,s21,vswr", so one run takes every listed column.
    for (const std::string& column : columns) all += (all.empty() ? "" : ",") + column;
    const auto r = RunVesk({"freq", kExample, "--points", "3", "--columns", all});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // The header shows how the columns widen. frequency_hz comes first, and level, phase, delay
    // and vswr give one column each. zin gives real and imaginary parts, abcd gives re and im for
    // each of A, B, C and D, and s11 and s21 each give dB and degrees.
    EXPECT_EQ(testing::Lines(r.out).front(),
              "frequency_hz,level_db,phase_deg,group_delay_s,zin_real_ohm,zin_imag_ohm,"
              "a_re,a_im,b_re,b_im,c_re,c_im,d_re,d_im,s11_db,s11_deg,s21_db,s21_deg,vswr");
}

}  // namespace
}  // namespace vesk
