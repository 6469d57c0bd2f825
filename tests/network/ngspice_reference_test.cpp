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
#include <sstream>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_reader.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/phase_unwrap.h"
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

// The CSV's 41 points, unwrapped with their delays, turn as the simulator's
// continuous phase on its dense grid does (whose first point lies below the
// CSV's first, so the two may start on other branches).
TEST_P(NgspiceReference, UnwrappedPhaseFollowsTheSimulatedOne) {
    std::vector<double> omega;
    std::vector<double> phase;
    std::vector<double> delay;
    for (const SweepPoint& p : sweep_) {
        const ChainWithDerivative chain = ComputeLadderChain(ladder_, p.frequency);
        omega.push_back(p.frequency * TwoPi);
        phase.push_back(PhaseRadians(chain.value.A));
        delay.push_back(GroupDelay(chain.value.A, chain.derivative.A));
    }
    const std::vector<double> unwrapped = UnwrapPhaseDegrees(omega, phase, delay);
    const double degrees_per_radian = 180.0 / std::numbers::pi;
    double worst = 0.0;
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const double turn = unwrapped[i] - unwrapped[0];
        const double simulated = (sweep_[i].unwrapped - sweep_[0].unwrapped) * degrees_per_radian;
        EXPECT_NEAR(turn, simulated, 1e-8) << "f = " << sweep_[i].frequency;
        worst = std::max(worst, std::abs(turn - simulated));
    }
    Report("unwrapped phase (degrees)", worst);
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
