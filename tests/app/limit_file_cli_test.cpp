// vesk check --spec and vesk yield as separate processes: their tables, JSON,
// CSV, messages and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::RunVesk;

const std::string kChebyshev = VESK_SOURCE_DIR "/examples/chebyshev_lowpass.txt";
const std::string kChebyshevLimits = VESK_SOURCE_DIR "/examples/chebyshev_lowpass.limits";

class LimitFileCli : public ::testing::Test {
protected:
    // Every call writes the same file name, so it replaces the text of the test's earlier limit
    // file. A test must be done with one limit file's path before it writes the next.
    std::string LimitText(const std::string& text) const { return folder_.Write("limits.limits", text); }
    // This only names a path in the test's folder for the program to write to; nothing is created
    // here.
    std::string Out(const char* name) const { return folder_.Path(name).string(); }
    testing::TemporaryFolder folder_;
};

// The two limit files differ only in the stop-band minimum, 40 against 60. The first holds and
// exits 0, the second fails and exits 3, and the output's shape stays the same.
TEST_F(LimitFileCli, CheckPrintsOneRowPerLineAndExitsByTheVerdict) {
    const struct {
        const char* limit_file;
        int exit_status;
        const char* last_line;
    } cases[] = {
        {"level max 1.5 from 0 to 1k\nlevel min 40 from 2.5k to 100k\n", 0, "every limit holds"},
        {"level max 1.5 from 0 to 1k\nlevel min 60 from 2.5k to 100k\n", 3, "a limit fails"},
    };
    for (const auto& c : cases) {
        const auto r = RunVesk({"check", kChebyshev, "--spec", LimitText(c.limit_file)});
        EXPECT_EQ(r.exit_status, c.exit_status) << r.err;
        EXPECT_EQ(r.err, "");
        const auto lines = Lines(r.out);
        // There are four lines: the header, one row for each of the two limit lines, and the
        // verdict last.
        ASSERT_EQ(lines.size(), 4u) << r.out;
        EXPECT_EQ(lines[0].substr(0, 16), "line  quantity  ");
        EXPECT_EQ(lines[1].substr(0, 7), "1     l");
        EXPECT_EQ(lines[3], c.last_line);
    }
}

TEST_F(LimitFileCli, CheckJsonNamesEveryFieldOfALine) {
    const auto r = RunVesk({"check", kChebyshev, "--spec", LimitText("\n\nlevel min 60 from 2.5k to 2.5k\n"), "--json"});
    EXPECT_EQ(r.exit_status, 3);
    // The prefix fixes the order of the keys up to "limit". The keys after it are only searched
    // for, so their order is left open.
    const std::string start =
        "{\"pass\":false,\"lines\":[{\"line\":3,\"quantity\":\"level\",\"bound\":\"min\",\"limit\":60.0,";
    EXPECT_EQ(r.out.substr(0, start.size()), start);
    // "margin":- only demands a negative margin. The closing pass:false}]} makes this entry the
    // last of "lines".
    for (const char* key : {"\"from_hz\":2500.0,", "\"to_hz\":2500.0,", "\"worst\":", "\"at_hz\":2500.0,", "\"margin\":-",
                            "\"pass\":false}]}\n"}) {
        EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
    }
}

TEST_F(LimitFileCli, RefusedLimitFilesNameTheFileAndLine) {
    const std::string limit_file = LimitText("# limits\nlevel max 1 from 2k to 1k\n");
    const auto r = RunVesk({"check", kChebyshev, "--spec", limit_file});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, limit_file + ":2: the band's from (2000 Hz) is above its to (1000 Hz)\n");
    // A file holding only a comment has no limit line. Yield refuses it with the file's name and
    // no line number, and exits 1 like any refused file.
    const std::string empty = LimitText("# nothing\n");
    const auto y = RunVesk({"yield", kChebyshev, "--spec", empty});
    EXPECT_EQ(y.exit_status, 1);
    EXPECT_EQ(y.err, empty + ": holds no limit line\n");
}

// Each case is refused before any analysis, with exit status 2 and the help hint after the
// message. The cases cover options given to the wrong command or without --spec, the ranges of
// --runs and --seed, a repeated or negative tolerance, and --z0 with --terminations in either
// order and in the --z0=75 form.
TEST_F(LimitFileCli, UsageErrors) {
    const std::string limit_file = LimitText("level max 1 from 0 to 1k\n");
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"yield", kChebyshev}, "vesk: yield needs --spec SPEC\n"},
        {{"check", kChebyshev, "--z0", "75"}, "vesk: --z0 goes with --spec\n"},
        {{"wave", kChebyshev, "--spec", limit_file}, "vesk: --spec goes with check, freq and yield\n"},
        {{"check", kChebyshev, "--spec", limit_file, "--runs", "5"}, "vesk: --runs goes with yield\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--runs", "0"}, "vesk: --runs needs a whole number from 1 to 10000000, not \"0\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--runs", "10000001"}, "vesk: --runs needs a whole number from 1 to 10000000, not \"10000001\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--seed", "-1"}, "vesk: --seed needs a whole number from 0 to 18446744073709551615, not \"-1\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--distribution", "gauss"}, "vesk: --distribution needs uniform or normal, not \"gauss\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--tolerance", "Q=5%"}, "vesk: --tolerance needs a comma-separated list of R=, L= and C= tolerances at or above 0, in percent with % (as R=1%,L=5%,C=5%), not \"Q=5%\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--tolerance", "L=5%,L=1%"}, "vesk: --tolerance needs a comma-separated list of R=, L= and C= tolerances at or above 0, in percent with % (as R=1%,L=5%,C=5%), not \"L=5%,L=1%\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--tolerance", "C=-5%"}, "vesk: --tolerance needs a comma-separated list of R=, L= and C= tolerances at or above 0, in percent with % (as R=1%,L=5%,C=5%), not \"C=-5%\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--min-yield", "101"}, "vesk: --min-yield needs a number of percent from 0 to 100, not \"101\"\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--csv", "-"}, "vesk: yield writes its summary on standard output: --csv needs a file, not -\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--worst-case", "--min-yield", "50"}, "vesk: --worst-case draws no runs: it takes no --csv or --min-yield\n"},
        {{"check", kChebyshev, "--spec", limit_file, "--z0", "75", "--terminations"}, "vesk: --z0 and --terminations both set the ports: --terminations takes the file's end resistors\n"},
        {{"yield", kChebyshev, "--spec", limit_file, "--terminations", "--z0", "75"}, "vesk: --z0 and --terminations both set the ports: --terminations takes the file's end resistors\n"},
        {{"freq", kChebyshev, "--spec", limit_file, "-o", "a.png", "--z0=75", "--terminations"}, "vesk: --z0 and --terminations both set the ports: --terminations takes the file's end resistors\n"},
        {{"check", kChebyshev, "--terminations"}, "vesk: --terminations goes with --spec\n"},
        {{"check", kChebyshev, "--spec", limit_file, "--terminations=yes"}, "vesk: --terminations takes no value\n"},
    };
    for (const auto& c : cases) {
        const auto r = RunVesk(c.arguments);
        EXPECT_EQ(r.exit_status, 2) << c.message;
        EXPECT_EQ(r.err, std::string(c.message) + "Try 'vesk --help'.\n");
    }
}

// The number after "key": in a line of JSON, from `from` on.
double JsonNumberAfter(const std::string& json, const std::string& key, std::size_t from) {
    // The search starts at `from`, so a caller passes the position of one line's entry to read
    // that line's field rather than the document's first.
    const std::size_t at = json.find("\"" + key + "\":", from);
    EXPECT_NE(at, std::string::npos) << key;
    // A missing key has already been recorded as a failure. The NaN returned compares unequal to
    // every number, so the caller's comparison fails too.
    if (at == std::string::npos) return std::nan("");
    // The 3 skips the two quotes and the colon. For "worst" that is 5 + 3 = 8 characters.
    const char* start = json.data() + at + key.size() + 3;
    double value = std::nan("");
    // If no number can be parsed, from_chars leaves value as NaN.
    std::from_chars(start, json.data() + json.size(), value);
    return value;
}

// The largest number of a CSV column over its rows (the header skipped).
double ColumnMax(const std::string& csv, std::size_t column) {
    // Any parsed value beats minus infinity. A CSV holding only its header returns minus infinity.
    double largest = -INFINITY;
    const auto rows = Lines(csv);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::size_t start = 0;
        // Skipping `column` commas reaches the field. For column 3 of "f,a,b,v" that is three
        // commas, landing on v.
        for (std::size_t c = 0; c < column; ++c) start = rows[r].find(',', start) + 1;
        double value = std::nan("");
        std::from_chars(rows[r].data() + start, rows[r].data() + rows[r].size(), value);
        // A NaN from an unparsed cell never wins, because largest < NaN is false and std::max
        // keeps largest.
        largest = std::max(largest, value);
    }
    return largest;
}

// With --terminations the return loss and the VSWR are those of freq
// --terminations over the band's samples (the worst at the band's top, where
// refinement keeps the sample), the levels those of the whole file; here
// the 100 ohm load makes them differ from the 50 ohm ports of --z0.
TEST_F(LimitFileCli, TerminationsTakeTheReturnLossAndVswrOfFreqTerminations) {
    const std::string file = VESK_SOURCE_DIR "/tests/data/cli/unequal_ends.txt";
    const std::string limit_file = VESK_SOURCE_DIR "/tests/data/cli/unequal_ends.limits";
    // Both runs are expected to fail, exit 3, so both still print their JSON.
    const auto ends = RunVesk({"check", file, "--spec", limit_file, "--terminations", "--json"});
    const auto z0 = RunVesk({"check", file, "--spec", limit_file, "--json"});
    ASSERT_EQ(ends.exit_status, 3) << ends.err << "the return loss line fails";
    ASSERT_EQ(z0.exit_status, 3) << z0.err;
    // 4096 points from 1000 to 1400 Hz give the samples the check takes for the return loss and
    // VSWR lines. The header puts s11_db in column 1 and vswr in column 3.
    const auto band = RunVesk({"freq", file, "--terminations", "--from", "1000", "--to", "1400", "--points", "4096",
                               "--columns", "s11,vswr", "--csv", "-"});
    ASSERT_EQ(band.exit_status, 0) << band.err;
    ASSERT_EQ(Lines(band.out)[0], "frequency_hz,s11_db,s11_deg,vswr");
    const std::size_t return_loss = ends.out.find("\"return_loss\"");
    const std::size_t vswr = ends.out.find("\"vswr\"");
    // Return loss is minus s11 in dB, so its worst, smallest value is minus the largest s11_db.
    EXPECT_EQ(JsonNumberAfter(ends.out, "worst", return_loss), -ColumnMax(band.out, 1));
    EXPECT_EQ(JsonNumberAfter(ends.out, "at_hz", return_loss), 1400.0);
    EXPECT_EQ(JsonNumberAfter(ends.out, "worst", vswr), ColumnMax(band.out, 3));
    // VSWR depends on the ports, so the load seen through --terminations must give a different
    // worst than the 50 ohm ports.
    EXPECT_NE(JsonNumberAfter(ends.out, "worst", vswr), JsonNumberAfter(z0.out, "worst", vswr));
    for (const std::size_t line : {ends.out.find("\"line\":2"), ends.out.find("\"line\":5")}) {
        EXPECT_EQ(JsonNumberAfter(ends.out, "worst", line), JsonNumberAfter(z0.out, "worst", line));
    }

    // yield's unrefined check of the one nominal run gives the same worst
    // values here, every extreme lying at a band's end.
    const auto yield = RunVesk({"yield", file, "--spec", limit_file, "--terminations", "--runs", "1", "--csv", Out("y.csv")});
    // One run exits 0 even though the same check fails, since no --min-yield is given.
    ASSERT_EQ(yield.exit_status, 0) << yield.err;
    const auto rows = Lines(ReadFile(Out("y.csv")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "run,pass,line2_level,line3_return_loss,line4_vswr,line5_level");
    // The row starts with run 1 and pass 0, matching the check's failure.
    std::string expected = "1,0";
    for (const char* line : {"\"line\":2", "\"line\":3", "\"line\":4", "\"line\":5"}) {
        const std::size_t at = ends.out.find(line);
        // The 8 skips "worst": and the digits are copied as the JSON writes them. The CSV must
        // therefore print each worst value with the same digits.
        const std::size_t worst = ends.out.find("\"worst\":", at) + 8;
        expected += "," + ends.out.substr(worst, ends.out.find(',', worst) - worst);
    }
    EXPECT_EQ(rows[1], expected);
}

// At 0 Hz the first-order high-pass's delay is its limit R*C = 1e-4 s, its
// largest, not the 0 of the fixed entry's derivative: the checked worst
// value and the yield's runs take the limit as the frequency columns do.
TEST_F(LimitFileCli, TheDelayAtZeroHzIsItsLimit) {
    const std::string file = VESK_SOURCE_DIR "/tests/data/cli/first_order_highpass.txt";
    // The delay only has to stay above 5e-5 s. Its smallest value in the band lies at the top,
    // 1000 Hz, while 0 Hz gives the larger limit of 1e-4 s.
    const std::string limit_file = LimitText("delay min 5e-5 from 0 to 1k\n");
    const auto check = RunVesk({"check", file, "--spec", limit_file, "--json"});
    EXPECT_EQ(check.exit_status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("\"worst\":7.169568003250002e-05,\"at_hz\":1000.0,"), std::string::npos) << check.out;
    const auto yield = RunVesk({"yield", file, "--spec", limit_file, "--runs", "1"});
    EXPECT_EQ(yield.exit_status, 0) << yield.err;
    // The single run must pass just as the check does.
    EXPECT_NE(yield.out.find("passes     1\n"), std::string::npos) << yield.out;
}

// A file whose ends are no series R and shunt R is refused with
// --terminations, naming what they are.
TEST_F(LimitFileCli, TerminationsRefuseAFileWithoutEndResistors) {
    const std::string file = VESK_SOURCE_DIR "/tests/data/cli/first_order_highpass.txt";
    const std::string limit_file = LimitText("return_loss min 10 from 0 to 1k\n");
    const std::vector<std::string> commands[] = {{"check", file, "--spec", limit_file},
                                                 {"yield", file, "--spec", limit_file},
                                                 {"yield", file, "--spec", limit_file, "--worst-case"},
                                                 {"freq", file, "--spec", limit_file, "-o", Out("a.png")}};
    // Taking each command by value lets push_back extend a copy, leaving the array as it is.
    for (auto arguments : commands) {
        arguments.push_back("--terminations");
        const auto r = RunVesk(arguments);
        // Check, yield, worst-case yield and freq all refuse the file with exit 1, nothing on
        // standard output and the same message.
        EXPECT_EQ(r.exit_status, 1) << arguments[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, file + ": --terminations needs the first section a series R (type 2) and the last a shunt R "
                                "(type 1); here section 1 is type 8 and section 2 type 1\n");
    }
}

TEST_F(LimitFileCli, YieldWritesOneCsvRowPerRunTheSameForTheSameSeed) {
    const std::vector<std::string> arguments{"yield", kChebyshev, "--spec", kChebyshevLimits, "--runs", "50",
                                             "--tolerance", "L=5%,C=5%", "--seed", "9", "--csv"};
    auto first = arguments;
    first.push_back(Out("a.csv"));
    auto second = arguments;
    second.push_back(Out("b.csv"));
    const auto a = RunVesk(first);
    const auto b = RunVesk(second);
    ASSERT_EQ(a.exit_status, 0) << a.err;
    // The same seed must draw the same values, so the summaries and both CSV files are equal.
    EXPECT_EQ(a.out, b.out);
    const std::string csv = ReadFile(Out("a.csv"));
    EXPECT_EQ(csv, ReadFile(Out("b.csv")));
    const auto rows = Lines(csv);
    // The 51 rows are the header and one row per run, numbered 1 to 50.
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0], "run,pass,line2_level,line3_level,line4_ripple,line5_delay,line6_delay_variation,"
                       "s2_C1,s3_L1,s4_C1,s5_L1,s6_C1");
    EXPECT_EQ(rows[1].substr(0, 2), "1,");
    EXPECT_EQ(rows[50].substr(0, 3), "50,");
    EXPECT_EQ(Lines(a.out)[0], "runs       50");
}

TEST_F(LimitFileCli, YieldDrawsNoValueWhoseLineCallsItExact) {
    // Section 2's capacitor says tol 0% and is exact. Section 3's has no tol of its own and takes
    // C=5%, and section 4's keeps its 2%. The resistors get no R= tolerance, so only s3_C1 and
    // s4_C1 are drawn.
    const std::string circuit = folder_.Write("rc.txt",
                                              "begin\ntype 2\nR 50\nend\n"
                                              "begin\ntype 3\nC1 1u tol 0%\nend\n"
                                              "begin\ntype 3\nC1 2u\nend\n"
                                              "begin\ntype 3\nC1 3u tol 2%\nend\n"
                                              "begin\ntype 1\nR 50\nend\n");
    const auto r = RunVesk({"yield", circuit, "--spec", LimitText("level max 20 from 0 to 1k\n"), "--runs", "3",
                            "--tolerance", "C=5%", "--csv", Out("runs.csv")});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(Lines(ReadFile(Out("runs.csv")))[0], "run,pass,line1_level,s3_C1,s4_C1");
}

TEST_F(LimitFileCli, YieldExitsThreeOnlyBelowAGivenMinimumYield) {
    const std::string limit_file = LimitText("level max 0.55 from 0 to 1k\n");
    // The 0.55 limit is tight enough that not every one of the 40 runs holds it, as the exit
    // statuses below require.
    const std::vector<std::string> base{"yield", kChebyshev, "--spec", limit_file, "--runs", "40", "--tolerance", "C=5%"};
    const struct {
        std::vector<std::string> more;
        int exit_status;
    } cases[] = {{{}, 0}, {{"--min-yield", "0"}, 0}, {{"--min-yield", "100"}, 3}, {{"--worst-case"}, 3}};
    for (const auto& c : cases) {
        auto arguments = base;
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        const auto r = RunVesk(arguments);
        EXPECT_EQ(r.exit_status, c.exit_status) << r.out << r.err;
    }
    // With a loose limit of 5, even the worst case holds, so the exit status is 0.
    const auto tight = RunVesk({"yield", kChebyshev, "--spec", LimitText("level max 5 from 0 to 1k\n"), "--worst-case",
                                "--tolerance", "C=5%"});
    EXPECT_EQ(tight.exit_status, 0) << tight.out;
}

}  // namespace
}  // namespace vesk
