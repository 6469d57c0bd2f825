// Real parts on the command line as a process: the annotated file against
// its plain twin with --ideal, the command-line Q defaults against the same
// Q in the file, check's view of the annotations, refusals of malformed
// ones, and the ports of --terminations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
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

const std::string kPlain = VESK_TEST_DATA_DIR "/parts/lowpass_plain.txt";
const std::string kAnnotated = VESK_TEST_DATA_DIR "/parts/lowpass_annotated.txt";
const std::string kUnequalEnds = VESK_TEST_DATA_DIR "/parts/unequal_ends.txt";
const std::string kBadQ = VESK_TEST_DATA_DIR "/parts/bad_q.txt";
const std::string kLcLowpass = VESK_TEST_DATA_DIR "/ngspice/lc_lowpass.txt";

const std::vector<std::string> kEveryColumn = {"--points", "41", "--sweep", "log", "--from", "10", "--to", "1e5",
                                               "--columns", "level,phase,delay,zin,abcd,s11,s21,vswr"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> Numbers(const std::string& line) {
    std::vector<double> numbers;
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    for (std::string field; std::getline(in, field, ',');) numbers.push_back(std::stod(field));
    return numbers;
}

class PartsCli : public ::testing::Test {
protected:
    std::string Out(const char* name) const { return folder_.Path(name).string(); }
    testing::TemporaryFolder folder_;
};

// --ideal gives the plain file's computation, byte for byte: CSV, Touchstone
// and the waveform response; without it the losses change every number.
TEST_F(PartsCli, IdealIsThePlainFileByteForByte) {
    const auto plain = RunVesk(Joined({"freq", kPlain, "--touchstone", Out("plain.s2p"), "--csv", "-"}, kEveryColumn));
    const auto ideal = RunVesk(
        Joined({"freq", kAnnotated, "--ideal", "--touchstone", Out("ideal.s2p"), "--csv", "-"}, kEveryColumn));
    const auto lossy = RunVesk(Joined({"freq", kAnnotated, "--csv", "-"}, kEveryColumn));
    ASSERT_EQ(plain.exit_status, 0) << plain.err;
    ASSERT_EQ(ideal.exit_status, 0) << ideal.err;
    EXPECT_EQ(ideal.out, plain.out);
    // The Touchstone comment names the file; the data lines are the same.
    const auto touchstone = [](const std::string& text) { return text.substr(text.find('\n')); };
    EXPECT_EQ(touchstone(ReadFile(Out("ideal.s2p"))), touchstone(ReadFile(Out("plain.s2p"))));
    EXPECT_NE(lossy.out, plain.out);

    const auto plain_wave = RunVesk({"wave", kPlain});
    const auto ideal_wave = RunVesk({"wave", kAnnotated, "--ideal"});
    const auto lossy_wave = RunVesk({"wave", kAnnotated});
    ASSERT_EQ(plain_wave.exit_status, 0) << plain_wave.err;
    EXPECT_EQ(ideal_wave.out, plain_wave.out);
    EXPECT_NE(lossy_wave.out, plain_wave.out);
}

// --inductor-q and --capacitor-q give every L1 and C1 without a Q of its
// own the loss that the same Q in the file gives.
TEST_F(PartsCli, CommandLineQIsTheSameQInTheFile) {
    const auto from_file = RunVesk(Joined({"freq", kAnnotated}, kEveryColumn));
    const auto from_options =
        RunVesk(Joined({"freq", kPlain, "--inductor-q", "50", "--capacitor-q", "200@10k"}, kEveryColumn));
    ASSERT_EQ(from_file.exit_status, 0) << from_file.err;
    EXPECT_EQ(from_options.out, from_file.out);
    // The file's own Q wins over the default.
    const auto overridden = RunVesk(Joined({"freq", kAnnotated, "--inductor-q", "5", "--capacitor-q", "5"}, kEveryColumn));
    EXPECT_EQ(overridden.out, from_file.out);
    const auto wave_file = RunVesk({"wave", kAnnotated});
    const auto wave_options = RunVesk({"wave", kPlain, "--inductor-q", "50", "--capacitor-q", "200@10k"});
    EXPECT_EQ(wave_options.out, wave_file.out);
}

TEST_F(PartsCli, CheckShowsTheAnnotations) {
    const auto text = RunVesk({"check", kAnnotated});
    ASSERT_EQ(text.exit_status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    EXPECT_EQ(lines[7], "  0: type 2  R 50  L1 0  C1 0  R: tol 1%");
    EXPECT_EQ(lines[8], "  1: type 3  R 0  L1 0  C1 1.96726e-06  C1: Q 200 at 10000 Hz tol 5%");
    EXPECT_EQ(lines[9], "  2: type 4  R 0  L1 0.0128759  C1 0  L1: Q 50 tol 2%");
    const auto json = RunVesk({"check", "--json", kAnnotated});
    ASSERT_EQ(json.exit_status, 0) << json.err;
    EXPECT_NE(json.out.find(R"({"type":2,"R":50.0,"L1":0.0,"C1":0.0,"tol":{"R":0.01}})"), std::string::npos);
    EXPECT_NE(json.out.find(R"("C1":1.96726e-06,"q":{"C1":200.0},"q_at_hz":{"C1":10000.0},"tol":{"C1":0.05}})"),
              std::string::npos);
    EXPECT_NE(json.out.find(R"("L1":0.0128759,"C1":0.0,"q":{"L1":50.0},"tol":{"L1":0.02}})"), std::string::npos);
    // A file without annotations has none of the keys.
    const auto plain = RunVesk({"check", "--json", kPlain});
    EXPECT_EQ(plain.out.find("\"q\""), std::string::npos);
    EXPECT_EQ(plain.out.find("\"tol\""), std::string::npos);
}

TEST_F(PartsCli, MalformedAnnotationIsRefusedOnItsLine) {
    for (const char* command : {"check", "freq", "wave"}) {
        const auto r = RunVesk({command, kBadQ});
        EXPECT_EQ(r.exit_status, 1) << command;
        EXPECT_EQ(r.err, kBadQ + ":6: \"abc\" is not a number (plain or with one of f p n u m k M G T, as in 10k)\n");
        EXPECT_EQ(r.out, "") << command;
    }
}

// Between its own 50-ohm ends a matched Butterworth low-pass passes all at
// low frequencies (S21 0 dB, VSWR 1), where the whole file between 50-ohm
// ports loses about 8 dB; the level stays the whole file's.
TEST_F(PartsCli, TerminationsAreThePorts) {
    const std::vector<std::string> sweep = {"--points", "2", "--from", "1", "--to", "2", "--columns", "level,s21,vswr,zin"};
    const auto ends = RunVesk(Joined({"freq", kPlain, "--terminations"}, sweep));
    const auto whole = RunVesk(Joined({"freq", kPlain}, sweep));
    ASSERT_EQ(ends.exit_status, 0) << ends.err;
    const std::vector<double> at_ends = Numbers(Lines(ends.out)[1]);
    const std::vector<double> at_whole = Numbers(Lines(whole.out)[1]);
    EXPECT_NEAR(at_ends[2], 0.0, 1e-6);   // s21_db
    EXPECT_NEAR(at_ends[4], 1.0, 1e-6);   // vswr
    EXPECT_NEAR(at_ends[5], 50.0, 1e-3);  // zin: the load through the low-pass
    EXPECT_NEAR(at_whole[2], -7.96, 0.01);
    EXPECT_EQ(at_ends[1], at_whole[1]);  // level_db
}

TEST_F(PartsCli, TerminationsRefusals) {
    const std::string no_ends = VESK_TEST_DATA_DIR "/parts/no_ends.txt";
    const auto r = RunVesk({"freq", no_ends, "--terminations", "--columns", "s21"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, no_ends +
                         ": --terminations needs the first section a series R (type 2) and the last a shunt R "
                         "(type 1); here section 1 is type 4 and section 2 type 3\n");
    const auto unequal =
        RunVesk({"freq", kUnequalEnds, "--terminations", "--touchstone", Out("u.s2p"), "--columns", "s21"});
    EXPECT_EQ(unequal.exit_status, 1);
    EXPECT_NE(unequal.err.find("needs equal end resistances"), std::string::npos) << unequal.err;
    EXPECT_NE(unequal.err.find("--z0"), std::string::npos) << unequal.err;
    EXPECT_FALSE(std::filesystem::exists(Out("u.s2p")));
}

// Two resistors alone: nothing between the ends, a through line.
TEST_F(PartsCli, TerminationsWithNothingBetween) {
    const auto r = RunVesk({"freq", VESK_TEST_DATA_DIR "/cli/resistive_divider.txt", "--terminations", "--points", "2",
                            "--columns", "s11,s21,abcd"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(Lines(r.out)[1], "100,-inf,0,0,0,1,0,0,0,0,0,1,0");
}

}  // namespace
}  // namespace vesk
