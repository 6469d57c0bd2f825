// vesk wave run as a separate process: the checks before the computation with
// their messages and exit statuses, and the CSV of the output waveform.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>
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
namespace fs = std::filesystem;

// The path is built by string-literal concatenation with VESK_SOURCE_DIR.
const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";
// What vesk wave says about a file it calls FILE.
const std::string kOddCount = "FILE: warning: the waveform data hold an odd number of samples (3); make it even\n";
const std::string kNoData = "FILE: no waveform data: the file holds no samples (begin_hakei_data ... end)\n";
const std::string kNoPeriod = "FILE: no sampling period: sampling_period is missing or 0\n";
const std::string kFileOpenError = "FILE: cannot open the file (missing, unreadable or not a regular file)\n";

// The three numbers of a CSV row.
std::vector<double> Row(const std::string& line) {
    // Parses comma-separated numbers. For example, "10,1,0.5" gives {10, 1, 0.5}. After each
    // number, p jumps one character past the parsed text, skipping the comma. At the end of the
    // line that step takes p past end, which stops the loop. A failed parse is recorded as a test
    // failure, and parsing goes on from one character further.
    std::vector<double> values;
    const char* p = line.data();
    const char* end = line.data() + line.size();
    while (p < end) {
        double value = 0.0;
        const auto result = std::from_chars(p, end, value);
        EXPECT_EQ(result.ec, std::errc()) << line;
        values.push_back(value);
        p = result.ptr + 1;  // past the comma
    }
    return values;
}

// std::to_string writes six decimals, so 1 becomes "1.000000". The block has no sampling_period
// line, and callers add one when they need it.
std::string Samples(const std::vector<double>& values) {
    std::string text = "begin_hakei_data\n";
    for (double value : values) text += std::to_string(value) + '\n';
    return text + "end\n";
}

// Each test gets its own TemporaryFolder. File writes the content under that name and returns the
// path.
class WaveCommand : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& content) { return folder_.Write(name, content); }
    testing::TemporaryFolder folder_;
};

// The example: 1 mH in series, 1 uF in shunt, samples 0 1 1 0 taken 10 us
// apart. Its lines sit at 0, 25 and 50 kHz, where A = 1 - w*w*L1*C1; the
// input spectrum is 2, -1 - j, 0, -1 + j, so the output is
// y[m] = (2 + 2*Re(((-1 - j) / A(25 kHz)) * j^m)) / 4.
TEST_F(WaveCommand, WritesTimeInputAndOutputAsCsv) {
    // "--csv -" sends the CSV to standard output.
    const auto r = RunVesk({"wave", kExample, "--csv", "-"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "time_us,input,output");
    // w is 2*pi*25 kHz, so w*w*L1*C1 is about 24.67 and A is about -23.67. line1 is then about
    // 0.0422 + 0.0422j, which makes y[0] = (2 + 0.0845) / 4, about 0.521.
    const double w = 25000.0 * 6.283185307178;
    const std::complex<double> line1 = std::complex<double>(-1.0, -1.0) / (1.0 - w * w * 1e-3 * 1e-6);
    const double inputs[] = {0, 1, 1, 0};
    // turn holds j^m; it is multiplied by j after each row.
    std::complex<double> turn(1.0, 0.0);
    for (int m = 0; m < 4; ++m) {
        const std::vector<double> row = Row(lines[m + 1]);
        ASSERT_EQ(row.size(), 3u) << lines[m + 1];
        // The time column is in microseconds: the period of 10 times m, compared exactly.
        EXPECT_EQ(row[0], 10.0 * m);
        EXPECT_EQ(row[1], inputs[m]);
        EXPECT_NEAR(row[2], (2.0 + 2.0 * (line1 * turn).real()) / 4.0, 1e-9) << "sample " << m;
        turn *= std::complex<double>(0.0, 1.0);
    }
}

TEST_F(WaveCommand, CsvGoesToStandardOutputOrToTheFileGiven) {
    const std::string expected = RunVesk({"wave", kExample, "--csv", "-"}).out;
    // Without --csv the CSV also goes to standard output.
    EXPECT_EQ(RunVesk({"wave", kExample}).out, expected);

    const fs::path out = folder_.Path("wave.csv");
    const auto r = RunVesk({"wave", kExample, "--csv", out.string()});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(out), expected);
}

TEST_F(WaveCommand, OddCountIsWarnedAboutAndComputedAllTheSame) {
    // Three samples make an odd count. The run still succeeds, with the warning on standard error.
    const std::string path = File("odd.txt", "sampling_period 2.5\n" + Samples({1, 2, 3}));
    const auto r = RunVesk({"wave", path, "--csv", "-"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(testing::ReplaceAll(r.err, path, "FILE"), kOddCount);
    const std::vector<std::string> lines = Lines(r.out);
    // The header plus one row per sample.
    ASSERT_EQ(lines.size(), 4u);
    // No sections: A = 1, so the output is the input up to rounding.
    for (int m = 0; m < 3; ++m) {
        const std::vector<double> row = Row(lines[m + 1]);
        EXPECT_EQ(row[0], 2.5 * m);
        EXPECT_NEAR(row[2], m + 1.0, 1e-9) << lines[m + 1];
    }
}

// Told before the odd count, as the file is read before it is analysed; the
// output is what the same values written in full give.
TEST_F(WaveCommand, SampleWordsReadByTheirLeadingDigitsAreTold) {
    const std::string path = File("words.txt", "sampling_period 2.5us\nbegin_hakei_data\n1V\n\nabc\nend\n");
    const std::string same = File("same.txt", "sampling_period 2.5\nbegin_hakei_data\n1\n0\n0\nend\n");
    const auto r = RunVesk({"wave", path, "--csv", "-"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(testing::ReplaceAll(r.err, path, "FILE"),
              "FILE:1: '2.5us' is read as 2.5\nFILE:3: '1V' is read as 1\nFILE:5: 'abc' is read as 0\n" + kOddCount);
    // The CSV must match the one computed from the values written out in full.
    EXPECT_EQ(r.out, RunVesk({"wave", same, "--csv", "-"}).out);
}

TEST_F(WaveCommand, NegativeSamplingPeriodIsAccepted) {
    // With a period of -1 the times run backwards: the second data row, sample 1, starts at -1.
    const std::string path = File("negative.txt", "sampling_period -1\n" + Samples({1, 0}));
    const auto r = RunVesk({"wave", path, "--csv", "-"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).at(2).substr(0, 3), "-1,");
}

TEST_F(WaveCommand, RefusalsSayWhyAndLeaveNoFile) {
    struct Case {
        const char* name;
        std::string content;
        std::string err;
    };
    // Each case's expected text is the whole standard error, in order. The odd-count warning comes
    // before a later refusal, and "-0" counts as a zero period. A block with no type line is
    // reported as type 0 at its begin line, and sections are numbered from 1.
    const Case cases[] = {
        {"no samples", "sampling_period 10\n", kNoData},
        {"no samples and no period", "f_min 1\n", kNoData},
        {"empty sample block", "sampling_period 10\nbegin_hakei_data\nend\n", kNoData},
        {"even count, no period", Samples({1, 2}), kNoPeriod},
        {"odd count, no period", Samples({1, 2, 3}), kOddCount + kNoPeriod},
        {"period minus zero", "sampling_period -0\n" + Samples({1, 2}), kNoPeriod},
        {"bad element type", "sampling_period 1\nbegin\ntype 9\nend\n" + Samples({1, 2}),
         "FILE:3: section 1: type 9 is not an element type (1 to 8)\n"},
        {"odd count, bad element type", "sampling_period 1\nbegin\ntype 2\nend\nbegin\ntype 0\nend\n" +
                                            Samples({1, 2, 3}),
         kOddCount + "FILE:6: section 2: type 0 is not an element type (1 to 8)\n"},
        {"a block naming no type points at its begin line", "sampling_period 1\n# no type line\nbegin\nR 1\nend\n" + Samples({1, 2}),
         "FILE:3: section 1: type 0 is not an element type (1 to 8)\n"},
    };
    // The same output path serves every case, and File overwrites input.txt each time. The check
    // after each run shows that no refusal creates the CSV.
    const fs::path out = folder_.Path("wave.csv");
    for (const Case& c : cases) {
        const std::string path = File("input.txt", c.content);
        const auto r = RunVesk({"wave", path, "--csv", out.string()});
        EXPECT_EQ(r.exit_status, 1) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(testing::ReplaceAll(r.err, path, "FILE"), c.err) << c.name;
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
    const std::string missing_path = folder_.Path("missing.txt").string();
    // A missing input is refused with the CSV going to standard output, and the message names the
    // path.
    const auto missing = RunVesk({"wave", missing_path});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(testing::ReplaceAll(missing.err, missing_path, "FILE"), kFileOpenError);
}

// The largest record: 100000 samples of a square wave through no sections.
TEST_F(WaveCommand, LargestRecordComesBackUnchangedThroughAnEmptyLadder) {
    std::string content = "sampling_period 0.5\nbegin_hakei_data\n";
    // The square wave has a period of 50 samples: 25 at 0.75, then 25 at -0.75.
    for (int n = 0; n < 100000; ++n) content += n % 50 < 25 ? "0.75\n" : "-0.75\n";
    const auto r = RunVesk({"wave", File("large.txt", content + "end\n"), "--csv", "-"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // The header plus 100000 rows.
    ASSERT_EQ(lines.size(), 100001u);
    // Samples 24 and 25 are the last high and the first low. 49999 and 50000 straddle the middle
    // of the record, and 99999 is the last.
    for (const int n : {0, 1, 24, 25, 49999, 50000, 99999}) {
        const std::vector<double> row = Row(lines[n + 1]);
        // Multiples of 0.5 are exact in a double, so the times compare exactly.
        EXPECT_EQ(row[0], 0.5 * n);
        EXPECT_EQ(row[1], n % 50 < 25 ? 0.75 : -0.75);
        // With no sections A = 1, so only rounding through the computation separates the output
        // from the input.
        EXPECT_NEAR(row[2], row[1], 1e-6) << "sample " << n;
    }
}

}  // namespace
}  // namespace vesk
