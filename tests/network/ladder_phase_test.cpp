// The ladder's continuous phase on the fixtures of tests/data/phase: its
// limits, its steps at the resonances, its independence of the sweep, and a
// slow oracle that unwraps the principal values along a dense grid.
#include "network/ladder_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_reader.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

Ladder ReadLadder(const std::string& name) {
    auto record = std::make_unique<CircuitDescription>();
    const std::string path = std::string(VESK_TEST_DATA_DIR) + "/" + name;
    EXPECT_TRUE(ReadCircuitFile(path, *record).ok()) << path;
    Ladder ladder = CircuitValuesOf(*record).ladder;
    EXPECT_FALSE(FindTypeError(ladder));
    return ladder;
}

// The phase in degrees over a sweep of exactly these frequencies.
std::vector<double> PhaseOver(const Ladder& ladder, const std::vector<double>& frequencies) {
    std::vector<ChainWithDerivative> chains(frequencies.size());
    ComputeLadderChainSweep(ladder, frequencies, chains);
    return LadderPhaseDegrees(ladder, frequencies, chains);
}

double PhaseAt(const Ladder& ladder, double f) { return PhaseOver(ladder, {f})[0]; }

// Where a tank or branch of these values resonates, as the ladder sees it.
double Resonance(double L1, double C1) { return 1.0 / std::sqrt(L1 * C1) / TwoPi; }

const double kEllipticZero1 = Resonance(6.2833513857562133e-7, 2.1219758679256499e-10);
const double kEllipticZero2 = Resonance(9.1885641537035776e-7, 6.8573425705526952e-11);
const double kThreeTanks = Resonance(1e-6, 1e-9);
const double kEverySection = Resonance(1e-3, 1e-6);

struct ValueCase {
    const char* name;
    const char* file;
    double f;
    double expected;  // degrees
    double tolerance;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class LadderPhaseValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LadderPhaseValue, IsTheContinuousPhase) {
    const ValueCase& c = GetParam();
    EXPECT_NEAR(PhaseAt(ReadLadder(c.file), c.f), c.expected, c.tolerance);
}

// atan(1/(w*R*C)) of the first-order high-pass, in degrees.
double HighPassPhase(double f) { return std::atan(1.0 / (f * TwoPi * 1000.0 * 1e-6)) * kDegreesPerRadian; }

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LadderPhaseValue,
    ::testing::Values(
        // +90 degrees per order of A's pole at 0 Hz.
        ValueCase{"FirstOrderHighPassAtZero", "phase/highpass_first_order.txt", 0.0, 90.0, 0.0},
        ValueCase{"FirstOrderHighPassJustAbove", "phase/highpass_first_order.txt", 1e-9, HighPassPhase(1e-9), 1e-9},
        ValueCase{"FirstOrderHighPassAtCorner", "phase/highpass_first_order.txt", 1000.0 / TwoPi, 45.0, 1e-9},
        ValueCase{"FirstOrderHighPassFarUp", "phase/highpass_first_order.txt", 1e6, HighPassPhase(1e6), 1e-9},
        ValueCase{"ThreeSeriesCShuntLPairsAtZero", "cli/highpass_from_dc.txt", 0.0, 540.0, 0.0},
        ValueCase{"ThreeSeriesCShuntLPairsJustAbove", "cli/highpass_from_dc.txt", 1e-6, 540.0, 1e-3},
        ValueCase{"BandPassAtZero", "phase/bandpass.txt", 0.0, 270.0, 0.0},
        ValueCase{"BandPassJustAbove", "phase/bandpass.txt", 1.0, 270.0, 1e-3},
        ValueCase{"BandPassAtItsCentre", "phase/bandpass.txt", 1e6, 0.0, 1e-6},
        ValueCase{"BandPassFarUp", "phase/bandpass.txt", 1e12, -270.0, 1e-3},
        ValueCase{"RcLadderAtZero", "phase/rc_ladder.txt", 0.0, 0.0, 0.0},
        ValueCase{"RcLadderFarUp", "phase/rc_ladder.txt", 1e12, -270.0, 1e-3},
        // Five natural frequencies (-450) and two poles of order 1 (+360):
        // the elliptic low-pass ends on the branch of -90 degrees.
        ValueCase{"EllipticSeriesTanksAtItsTop", "phase/elliptic_series_tanks.txt", 100e6, -90.0, 15.0},
        ValueCase{"EllipticSeriesTanksFarUp", "phase/elliptic_series_tanks.txt", 1e13, -90.0, 1e-3},
        ValueCase{"EllipticShuntBranchesAtItsTop", "phase/elliptic_shunt_branches.txt", 100e6, -90.0, 15.0},
        ValueCase{"EllipticShuntBranchesFarUp", "phase/elliptic_shunt_branches.txt", 1e13, -90.0, 1e-3},
        // Six natural frequencies and a pole of order 3: back to 0.
        ValueCase{"ThreeTanksFarUp", "phase/three_tanks.txt", 1e13, 0.0, 1e-3},
        // A is real: 0 below its zero, -180 above it.
        ValueCase{"LosslessBelowItsZero", "phase/lossless_lc.txt", 5000.0, 0.0, 0.0},
        ValueCase{"LosslessAboveItsZero", "phase/lossless_lc.txt", 5100.0, -180.0, 0.0},
        ValueCase{"LosslessFarUp", "phase/lossless_lc.txt", 1e9, -180.0, 0.0},
        ValueCase{"NegativeFrequencyIsTheOpposite", "phase/highpass_first_order.txt", -1000.0 / TwoPi, -45.0, 1e-9}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LadderPhase, AFrequencyThatIsNotFiniteHasNoPhase) {
    const Ladder ladder = ReadLadder("phase/rc_ladder.txt");
    for (const double f : {NAN, INFINITY, -INFINITY}) EXPECT_TRUE(std::isnan(PhaseAt(ladder, f))) << f;
}

struct StepCase {
    const char* name;
    const char* file;
    double f;     // where A is infinite or zero
    double step;  // degrees, from just below to just above
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class LadderPhaseStep : public ::testing::TestWithParam<StepCase> {};

// The phase steps by 180 degrees per order across a pole (up) or a zero
// (down) of A, and at the frequency itself it is the midpoint of its sides.
TEST_P(LadderPhaseStep, StepsByItsOrderWithTheMidpointAtIt) {
    const StepCase& c = GetParam();
    const Ladder ladder = ReadLadder(c.file);
    const std::vector<double> phase = PhaseOver(ladder, {c.f * (1.0 - 1e-9), c.f, c.f * (1.0 + 1e-9)});
    EXPECT_NEAR(phase[2] - phase[0], c.step, 1e-3);
    EXPECT_NEAR(phase[1], (phase[0] + phase[2]) / 2.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LadderPhaseStep,
    ::testing::Values(StepCase{"TankAtASweepPoint", "resonance/tank_at_sweep_point.txt", 1000.0, 180.0},
                      StepCase{"EllipticFirstTank", "phase/elliptic_series_tanks.txt", kEllipticZero1, 180.0},
                      StepCase{"EllipticSecondTank", "phase/elliptic_series_tanks.txt", kEllipticZero2, 180.0},
                      StepCase{"EllipticFirstBranch", "phase/elliptic_shunt_branches.txt",
                               Resonance(5.3049396698141249e-7, 2.5133405543024853e-10), 180.0},
                      StepCase{"ThreeResonatorsAtOneFrequency", "phase/three_tanks.txt", kThreeTanks, 540.0},
                      StepCase{"TankThenBranch", "ngspice/every_section.txt", kEverySection, 360.0}),
    [](const auto& test) { return std::string(test.param.name); });

// The lossless L-C's zero is found on the way, not told: the phase falls
// by 180 degrees across it.
TEST(LadderPhase, ALosslessZeroIsAStepDown) {
    const Ladder ladder = ReadLadder("phase/lossless_lc.txt");
    const double zero = Resonance(1e-3, 1e-6);
    const std::vector<double> phase = PhaseOver(ladder, {zero * (1.0 - 1e-6), zero * (1.0 + 1e-6)});
    EXPECT_EQ(phase[0], 0.0);
    EXPECT_EQ(phase[1], -180.0);
}

struct SweepCase {
    const char* name;
    const char* file;
    std::vector<double> probes;  // Hz
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class LadderPhaseSweeps : public ::testing::TestWithParam<SweepCase> {};

// The phase at a frequency is one number whatever the sweep: two points,
// eleven linear points up to it, 100000 log points and the probes, or a sweep
// that starts at it.
TEST_P(LadderPhaseSweeps, GiveOnePhaseAtOneFrequency) {
    const SweepCase& c = GetParam();
    const Ladder ladder = ReadLadder(c.file);
    std::vector<double> logarithmic;  // up to the last probe
    for (int b = 0; b < 100000; ++b) logarithmic.push_back(c.probes.back() * std::pow(10.0, -6.0 + 6.0 * b / 100000.0));
    for (const double f : c.probes) logarithmic.push_back(f);
    const std::vector<double> dense = PhaseOver(ladder, logarithmic);
    for (std::size_t i = 0; i < c.probes.size(); ++i) {
        const double f = c.probes[i];
        const double alone = PhaseOver(ladder, {0.0, f})[1];
        std::vector<double> linear;
        for (int b = 0; b < 10; ++b) linear.push_back(f / 10.0 * b);
        linear.push_back(f);
        EXPECT_NEAR(PhaseOver(ladder, linear).back(), alone, 1e-9) << "11 linear points, f = " << f;
        EXPECT_NEAR(dense[100000 + i], alone, 1e-9) << "100000 log points and the probes, f = " << f;
        EXPECT_NEAR(PhaseOver(ladder, {f, 2.0 * f})[0], alone, 1e-9) << "starting at f = " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LadderPhaseSweeps,
    ::testing::Values(SweepCase{"EllipticSeriesTanks", "phase/elliptic_series_tanks.txt", {9e6, 15e6, 100e6}},
                      SweepCase{"EllipticShuntBranches", "phase/elliptic_shunt_branches.txt", {20.1e6, 100e6}},
                      SweepCase{"Butterworth", "ngspice/butterworth_lowpass.txt", {1000.0, 20000.0}},
                      SweepCase{"BandPass", "phase/bandpass.txt", {1.1e6, 3e6}},
                      SweepCase{"ThreeTanks", "phase/three_tanks.txt", {kThreeTanks, 1e7}},
                      SweepCase{"EverySection", "ngspice/every_section.txt", {kEverySection, 20000.0}},
                      SweepCase{"TankAtItsResonance", "resonance/tank_at_sweep_point.txt", {1000.0}}),
    [](const auto& test) { return std::string(test.param.name); });

struct OracleCase {
    const char* name;
    const char* file;
    double from;  // Hz: the phase is within a few degrees of its 0 Hz limit there
    double to;
    double dc_degrees;
    std::vector<std::pair<double, int>> poles;  // frequency, order
};

void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

class LadderPhaseOracle : public ::testing::TestWithParam<OracleCase> {};

// The slow, obvious way: the principal values along 100001 log points,
// each taking the branch nearest the one before, and 180 degrees per order
// more across a pole. The follower gives the same number at every 250th.
TEST_P(LadderPhaseOracle, IsTheDenseUnwrap) {
    const OracleCase& c = GetParam();
    const Ladder ladder = ReadLadder(c.file);
    constexpr int kPoints = 100001;
    std::vector<double> grid;
    for (int b = 0; b < kPoints; ++b) grid.push_back(c.from * std::pow(c.to / c.from, b / (kPoints - 1.0)));
    std::vector<ChainWithDerivative> chains(grid.size());
    ComputeLadderChainSweep(ladder, grid, chains);
    std::vector<double> probes;
    std::vector<double> expected;
    double previous = c.dc_degrees;
    for (std::size_t b = 0; b < grid.size(); ++b) {
        double target = previous;
        for (const auto& [f, order] : c.poles) {
            if ((b == 0 ? 0.0 : grid[b - 1]) < f && f <= grid[b]) target += 180.0 * order;
        }
        const double principal = PhaseRadians(chains[b].value.A) * kDegreesPerRadian;
        previous = principal + 360.0 * std::round((target - principal) / 360.0);
        if (b % 250 == 0) {
            probes.push_back(grid[b]);
            expected.push_back(previous);
        }
    }
    const std::vector<double> phase = PhaseOver(ladder, probes);
    for (std::size_t i = 0; i < probes.size(); ++i) EXPECT_NEAR(phase[i], expected[i], 1e-9) << "f = " << probes[i];
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LadderPhaseOracle,
    ::testing::Values(
        OracleCase{"Butterworth", "ngspice/butterworth_lowpass.txt", 1.0, 1e6, 0.0, {}},
        OracleCase{"RcLadder", "phase/rc_ladder.txt", 1e-2, 1e7, 0.0, {}},
        OracleCase{"BandPass", "phase/bandpass.txt", 1.0, 1e9, 270.0, {}},
        OracleCase{"HighPass", "cli/highpass_from_dc.txt", 1e-3, 1e6, 540.0, {}},
        OracleCase{"EllipticSeriesTanks", "phase/elliptic_series_tanks.txt", 1e3, 1e9, 0.0,
                   {{kEllipticZero1, 1}, {kEllipticZero2, 1}}},
        OracleCase{"EllipticShuntBranches", "phase/elliptic_shunt_branches.txt", 1e3, 1e9, 0.0,
                   {{Resonance(5.3049396698141249e-7, 2.5133405543024853e-10), 1},
                    {Resonance(1.7143356426381738e-7, 3.675425661481431e-10), 1}}},
        OracleCase{"ThreeTanks", "phase/three_tanks.txt", 1e2, 1e9, 0.0, {{kThreeTanks, 3}}},
        OracleCase{"EverySection", "ngspice/every_section.txt", 1e-2, 1e7, 180.0, {{kEverySection, 2}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
