// vesk freq with its quantities as a process: the columns a user chooses,
// Touchstone files, and sweeps that Touchstone cannot hold.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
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
namespace fs = std::filesystem;

const std::string kDivider = VESK_TEST_DATA_DIR "/cli/resistive_divider.txt";
const std::string kButterworth = VESK_SOURCE_DIR "/examples/butterworth_lowpass.txt";

// The fields of one CSV line.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}

class FreqQuantities : public ::testing::Test {
protected:
    std::string Out(const char* name) const { return folder_.Path(name).string(); }
    testing::TemporaryFolder folder_;
};

TEST_F(FreqQuantities, ColumnsComeInTheOrderGivenWithTheirHeaders) {
    const struct {
        const char* list;
        const char* header;
    } cases[] = {
        {"level", "frequency_hz,level_db"},
        {"phase,level", "frequency_hz,phase_deg,level_db"},
        {"delay,zin", "frequency_hz,group_delay_s,zin_real_ohm,zin_imag_ohm"},
        {"abcd", "frequency_hz,a_re,a_im,b_re,b_im,c_re,c_im,d_re,d_im"},
    };
    for (const auto& c : cases) {
        const auto r = RunVesk({"freq", kDivider, "--points", "3", "--columns", c.list});
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const auto lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 4u) << c.list;
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(Fields(lines[1]).size(), Fields(lines[0]).size()) << c.list;
    }
}

// Two 50-ohm resistors: A = 2, B = 50, C = 1/50, D = 1 at every frequency; the
// phase and delay are zero and Zin = A / C = 100 ohms.
TEST_F(FreqQuantities, AResistiveDividerHasTheClosedFormValues) {
    const auto r = RunVesk({"freq", kDivider, "--points", "2", "--columns", "level,phase,delay,zin,abcd"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(Lines(r.out)[1], "100,6.020599913279624,0,0,100,0,2,0,50,0,0.02,0,1,0");
}

// Where the product of the sections has no value, the limits: 50 ohm, then
// a shunt resistor of 0 ohm (Zin = 50 ohm, A and C infinite; port 1
// matched, no transmission, port 2 shorted), and the first-order high-pass
// at 0 Hz (the level of the described -1e50 entry, the delay R*C and
// Zin = 100 - j*inf; port 1 open, port 2 on 100 ohm: S11 = 1, no
// transmission, an infinite VSWR in the columns as in the Touchstone file).
TEST_F(FreqQuantities, LimitsWhereTheProductHasNoValue) {
    const struct {
        const char* file;
        const char* columns;
        const char* first_csv_row;
        const char* first_touchstone_row;
    } cases[] = {
        {"shunt_short.txt", "zin,abcd", "100,50,0,inf,0,50,0,inf,0,1,0", "100 0 0 0 0 0 0 -1 0"},
        {"first_order_highpass.txt", "level,delay,zin", "0,960,1e-04,100,-inf", "0 1 0 0 0 0 0 0.3333333333333333 0"},
        {"first_order_highpass.txt", "s11,s21,vswr", "0,0,0,-inf,0,inf", "0 1 0 0 0 0 0 0.3333333333333333 0"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string(VESK_TEST_DATA_DIR "/cli/") + c.file;
        const auto csv = RunVesk({"freq", file, "--points", "2", "--columns", c.columns});
        ASSERT_EQ(csv.exit_status, 0) << csv.err;
        EXPECT_EQ(Lines(csv.out)[1], c.first_csv_row);
        const auto touchstone = RunVesk({"freq", file, "--points", "2", "--touchstone", "-"});
        ASSERT_EQ(touchstone.exit_status, 0) << touchstone.err;
        EXPECT_EQ(Lines(touchstone.out)[2], c.first_touchstone_row);
    }
}

// Between the ends, a series C is open at 0 Hz: the source sees the load
// and the C (Zin = 100 - j*inf), port 1 is open (S11 = 1, VSWR inf) and
// nothing is transmitted.
TEST_F(FreqQuantities, LimitsBetweenTheTerminations) {
    const auto r = RunVesk({"freq", VESK_TEST_DATA_DIR "/cli/series_c_between_ends.txt", "--points", "2",
                            "--terminations", "--columns", "zin,s11,s21,vswr"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(Lines(r.out)[1], "0,100,-inf,0,0,-inf,0,inf");
}

// Lossy parts at 0 Hz take their own limits: the tank of 1 mH (Q 50 at
// 1 kHz) and 1 uF is its inductor's fixed resistance r = 2*pi*1k*1m/50
// there, the shunt 10 mH (Q 50 at 1 kHz) its resistance r2 = 2*pi*1k*10m/50,
// so Zin = 10 + r + 1/(1/100 + 1/r2). With A = 1 + (10 + Z)*(1/100 + Y),
// Z' = j*(L1 - C1*r^2) and Y' = -j*L2/r2^2 at 0 Hz, the delay Im(A'/A) is
// ((L1 - C1*r^2)*(1/100 + 1/r2) - (10 + r)*L2/r2^2) / A.
TEST_F(FreqQuantities, LossyPartsKeepTheirLossAtZeroHz) {
    const auto r = RunVesk({"freq", VESK_TEST_DATA_DIR "/cli/lossy_tank_from_dc.txt", "--from", "0", "--to", "1000",
                            "--points", "11", "--columns", "zin,delay", "--csv", "-"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<std::string> row = Fields(lines[1]);
    ASSERT_EQ(row.size(), 4u) << lines[1];
    const auto number = [](const std::string& field) {
        double value = std::nan("");
        std::from_chars(field.data(), field.data() + field.size(), value);
        return value;
    };
    const double l1 = 1e-3, c1 = 1e-6, l2 = 10e-3;
    const double loss = 2.0 * std::numbers::pi * 1000.0 / 50.0;  // r per henry
    const double r1 = loss * l1, r2 = loss * l2;
    const double shunt = 1.0 / 100.0 + 1.0 / r2;
    const double a = 1.0 + (10.0 + r1) * shunt;
    EXPECT_EQ(row[0], "0");
    EXPECT_NEAR(number(row[1]), 10.0 + r1 + 1.0 / shunt, 1e-12 * 10.0);
    EXPECT_EQ(number(row[2]), 0.0);
    const double delay = ((l1 - c1 * r1 * r1) * shunt - (10.0 + r1) * l2 / (r2 * r2)) / a;
    EXPECT_NEAR(number(row[3]), delay, 1e-12 * std::abs(delay));
}

TEST_F(FreqQuantities, TouchstoneOfAResistiveDivider) {
    const auto r = RunVesk({"freq", kDivider, "--points", "2", "--touchstone", Out("d.s2p"), "--z0", "50"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "") << "a Touchstone file alone sends no CSV to standard output";
    // Delta = 2 + 1 + 1 + 1 = 5: S11 = (2 + 1 - 1 - 1) / 5, S21 = 2 / 5, S22 = (-2 + 1 - 1 + 1) / 5.
    EXPECT_EQ(ReadFile(Out("d.s2p")),
              "! resistive_divider.txt - S-parameters by vesk\n"
              "# HZ S RI R 50\n"
              "100 0.2 0 0.4 0 0.4 0 -0.2 0\n"
              "10000 0.2 0 0.4 0 0.4 0 -0.2 0\n");
}

// The Butterworth example's LC core between its terminations: passive, so
// |S11|^2 + |S21|^2 <= 1, and reciprocal: S12 = S21.
TEST_F(FreqQuantities, TouchstoneOfTheButterworthExampleIsReciprocalAndPassive) {
    const auto r = RunVesk({"freq", kButterworth, "--sweep", "log", "--from", "10", "--to", "1e6", "--points",
                            "201", "--touchstone", Out("b.s2p"), "--csv", Out("b.csv"), "--columns",
                            "level,phase,delay,zin"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const auto lines = Lines(ReadFile(Out("b.s2p")));
    ASSERT_EQ(lines.size(), 203u);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        double f, s11r, s11i, s21r, s21i, s12r, s12i, s22r, s22i;
        ASSERT_TRUE(in >> f >> s11r >> s11i >> s21r >> s21i >> s12r >> s12i >> s22r >> s22i) << lines[i];
        EXPECT_EQ(s12r, s21r);
        EXPECT_EQ(s12i, s21i);
        EXPECT_LE(s11r * s11r + s11i * s11i + s21r * s21r + s21i * s21i, 1.0 + 1e-12) << lines[i];
    }
    EXPECT_EQ(Lines(ReadFile(Out("b.csv"))).size(), 202u);
}

TEST_F(FreqQuantities, SweepsThatTouchstoneCannotHoldAreRefusedAndNothingIsWritten) {
    const struct {
        const char* name;
        std::vector<std::string> sweep;
    } cases[] = {
        {"downward", {"--from", "1000", "--to", "10"}},
        {"constant", {"--from", "50", "--to", "50"}},
        {"negative start", {"--from", "-10", "--to", "10"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"freq", kDivider, "--touchstone", Out("x.s2p"), "--csv", Out("x.csv"),
                                           "-o", Out("x.png")};
        arguments.insert(arguments.end(), c.sweep.begin(), c.sweep.end());
        const auto r = RunVesk(arguments);
        EXPECT_EQ(r.exit_status, 1) << c.name;
        EXPECT_NE(r.err.find("--touchstone"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_empty(folder_.path())) << c.name;
    }
}

// The elliptic low-pass's phase at its top, 100 MHz, is one number in a
// sweep of 2 points, of the file's 1001, of 100001 log points and of one
// that starts there, and it lies on the branch of -90 degrees.
TEST_F(FreqQuantities, ThePhaseAtAFrequencyIsTheSameInEverySweep) {
    const std::string elliptic = VESK_TEST_DATA_DIR "/phase/elliptic_series_tanks.txt";
    const std::vector<std::vector<std::string>> sweeps{
        {"--points", "2"},
        {},
        {"--sweep", "log", "--from", "1", "--to", "100e6", "--points", "100001"},
        {"--from", "100e6", "--to", "200e6", "--points", "2"},
    };
    std::vector<std::string> at_top;
    for (const auto& sweep : sweeps) {
        std::vector<std::string> arguments{"freq", elliptic, "--columns", "phase"};
        arguments.insert(arguments.end(), sweep.begin(), sweep.end());
        const auto r = RunVesk(arguments);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        for (const std::string& line : Lines(r.out)) {
            if (line.starts_with("1e+08,")) at_top.push_back(line);
        }
    }
    ASSERT_EQ(at_top.size(), sweeps.size());
    for (const std::string& line : at_top) EXPECT_EQ(line, at_top[0]);
    const double phase = std::stod(Fields(at_top[0])[1]);
    EXPECT_NEAR(phase, -90.0, 15.0);
}

TEST_F(FreqQuantities, ADefaultRunIsTheLevelCsvAlone) {
    const auto plain = RunVesk({"freq", kButterworth, "--csv", "-"});
    const auto level = RunVesk({"freq", kButterworth, "--columns", "level", "--from", "10", "--to", "10000"});
    ASSERT_EQ(plain.exit_status, 0);
    EXPECT_EQ(plain.out, level.out);
    EXPECT_EQ(Lines(plain.out).size(), 1002u);
}

}  // namespace
}  // namespace vesk
