// Compares the ladder with AC sweeps of the same ladders made by ngspice
// (tests/data/ngspice: the netlists, the circuit files and the regenerate.sh
// that wrote the CSV files): A, the phase, the group delay and the input
// impedance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_reader.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/ladder_phase.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

struct SweepPoint {
    double frequency;
    Complex v_out;       // output voltage for 1 V at the input
    double phase;        // of v_out, radians
    double unwrapped;    // the same, continuous along ngspice's dense grid
    double group_delay;  // seconds, ngspice's numeric derivative on a dense grid
    Complex z_in;        // ohms
};

std::vector<SweepPoint> ReadSweep(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    std::vector<SweepPoint> points;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        row.imbue(std::locale::classic());
        SweepPoint p{};
        char comma = 0;
        row >> p.frequency >> comma >> p.v_out.re >> comma >> p.v_out.im >> comma >> p.phase >> comma >> p.unwrapped >>
            comma >> p.group_delay >> comma >> p.z_in.re >> comma >> p.z_in.im;
        if (row.fail()) ADD_FAILURE() << path << ": unreadable row " << line;
        points.push_back(p);
    }
    return points;
}

class NgspiceReference : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string base = std::string(VESK_TEST_DATA_DIR) + "/ngspice/" + GetParam();
        record_ = std::make_unique<CircuitDescription>();
        ASSERT_TRUE(ReadCircuitFile(base + ".txt", *record_).ok());
        ladder_ = CircuitValuesOf(*record_).ladder;
        ASSERT_FALSE(FindTypeError(ladder_));
        sweep_ = ReadSweep(base + ".csv");
        ASSERT_EQ(sweep_.size(), 41u);
    }

    // The largest deviation goes to the test log.
    static void Report(const char* what, double deviation) {
        std::cout << "  " << GetParam() << ": largest " << what << " deviation " << deviation << "\n";
    }

    // The whole turns that a vanishing loss adds below f and that the
    // simulator's lossless dense grid cannot see: every_section's tank (series
    // arm) and branch (shunt arm after it) resonate together, a pole of A of
    // order 2 across which the phase rises by 360 degrees.
    static double PoleTurnBelow(double f) {
        const double resonance = 1.0 / std::sqrt(1e-3 * 1e-6) / TwoPi;
        return std::string(GetParam()) == "every_section" && f > resonance ? 360.0 : 0.0;
    }

    std::unique_ptr<CircuitDescription> record_;
    Ladder ladder_;
    std::vector<SweepPoint> sweep_;
};

TEST_P(NgspiceReference, AIsTheInverseOfTheOpenCircuitOutputVoltage) {
    double worst = 0.0;
    for (const SweepPoint& p : sweep_) {
        const Complex a = ComputeLadderA(ladder_, p.frequency);
        // A * v_out must be 1: the ladder's 2*pi constant and the simulator's
        // solver differ only far below this tolerance.
        const double re = a.re * p.v_out.re - a.im * p.v_out.im;
        const double im = a.re * p.v_out.im + a.im * p.v_out.re;
        EXPECT_NEAR(re, 1.0, 1e-9) << "f = " << p.frequency;
        EXPECT_NEAR(im, 0.0, 1e-9) << "f = " << p.frequency;
        worst = std::max(worst, std::hypot(re - 1.0, im));
    }
    Report("|A * v_out - 1|", worst);
}

TEST_P(NgspiceReference, PhaseIsThePhaseOfTheOutputVoltage) {
    double worst = 0.0;
    for (const SweepPoint& p : sweep_) {
        const double phase = PhaseRadians(ComputeLadderChain(ladder_, p.frequency).value.A);
        const double deviation = std::abs(std::remainder(phase - p.phase, 2.0 * std::numbers::pi));
        EXPECT_LT(deviation, 1e-9) << "f = " << p.frequency;
        worst = std::max(worst, deviation);
    }
    Report("phase (rad)", worst);
}

// The simulator's delay is a numeric derivative of its phase (degree-4
// polynomials on a grid of 1/1000 of the CSV's step), good to about 1e-9 of
// the largest delay.
TEST_P(NgspiceReference, GroupDelayMatchesTheSlopeOfTheSimulatedPhase) {
    double largest = 0.0;
    for (const SweepPoint& p : sweep_) largest = std::max(largest, std::abs(p.group_delay));
    double worst = 0.0;
    for (const SweepPoint& p : sweep_) {
        const ChainWithDerivative chain = ComputeLadderChain(ladder_, p.frequency);
        const double delay = GroupDelay(chain.value.A, chain.derivative.A);
        EXPECT_NEAR(delay, p.group_delay, largest * 1e-8) << "f = " << p.frequency;
        worst = std::max(worst, std::abs(delay - p.group_delay) / largest);
    }
    Report("group delay (relative to the largest)", worst);
}

// The CSV's 41 points, each given its continuous phase on its own, turn as
// the simulator's continuous phase on its dense grid does (whose first point
// lies below the CSV's first, so the two may start on other branches).
TEST_P(NgspiceReference, ContinuousPhaseFollowsTheSimulatedOne) {
    std::vector<double> frequencies;
    std::vector<ChainWithDerivative> chains;
    for (const SweepPoint& p : sweep_) {
        frequencies.push_back(p.frequency);
        chains.push_back(ComputeLadderChain(ladder_, p.frequency));
    }
    std::vector<double> phase(sweep_.size());
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        phase[i] = LadderPhaseDegrees(ladder_, std::span(frequencies).subspan(i, 1), std::span(chains).subspan(i, 1))[0];
    }
    const double degrees_per_radian = 180.0 / std::numbers::pi;
    double worst = 0.0;
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const double turn = phase[i] - phase[0];
        const double simulated = (sweep_[i].unwrapped - sweep_[0].unwrapped) * degrees_per_radian +
                                 PoleTurnBelow(sweep_[i].frequency) - PoleTurnBelow(sweep_[0].frequency);
        EXPECT_NEAR(turn, simulated, 1e-8) << "f = " << sweep_[i].frequency;
        worst = std::max(worst, std::abs(turn - simulated));
    }
    Report("continuous phase (degrees)", worst);
}

TEST_P(NgspiceReference, InputImpedanceIsAOverC) {
    double worst = 0.0;
    for (const SweepPoint& p : sweep_) {
        const Complex z = InputImpedance(ComputeLadderChain(ladder_, p.frequency).value);
        const double deviation = std::hypot(z.re - p.z_in.re, z.im - p.z_in.im) / std::hypot(p.z_in.re, p.z_in.im);
        EXPECT_LT(deviation, 1e-9) << "f = " << p.frequency;
        worst = std::max(worst, deviation);
    }
    Report("input impedance (relative)", worst);
}

INSTANTIATE_TEST_SUITE_P(Ladders, NgspiceReference,
                         ::testing::Values("every_section", "lc_lowpass", "butterworth_lowpass", "lossy_lowpass"));

}  // namespace
}  // namespace vesk
