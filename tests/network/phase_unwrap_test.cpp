#include "network/phase_unwrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/two_pi.h"
#include "tests/network/butterworth_ladder.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// With a delay of 1 ms, one step of kStep in omega turns the phase by 250
// degrees: more than half a turn, which only the delay can tell from -110.
constexpr double kDelay = 1e-3;
constexpr double kStep = 250.0 * kRadiansPerDegree / kDelay;

struct UnwrapCase {
    const char* name;
    std::vector<double> omega;
    std::vector<double> phase_degrees;  // as given, one branch or another
    std::vector<double> delay;
    std::vector<double> expected;  // degrees; NaN where there is no phase
};

void PrintTo(const UnwrapCase& c, std::ostream* os) { *os << c.name; }

class UnwrapTest : public ::testing::TestWithParam<UnwrapCase> {};

TEST_P(UnwrapTest, FollowsThePhase) {
    const UnwrapCase& c = GetParam();
    std::vector<double> radians;
    for (const double degrees : c.phase_degrees) radians.push_back(degrees * kRadiansPerDegree);
    const std::vector<double> unwrapped = UnwrapPhaseDegrees(c.omega, radians, c.delay);
    ASSERT_EQ(unwrapped.size(), c.expected.size());
    for (std::size_t i = 0; i < unwrapped.size(); ++i) {
        if (std::isnan(c.expected[i])) {
            EXPECT_TRUE(std::isnan(unwrapped[i])) << "point " << i << ": " << unwrapped[i];
        } else {
            EXPECT_NEAR(unwrapped[i], c.expected[i], 1e-9) << "point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, UnwrapTest,
    ::testing::Values(
        UnwrapCase{"Empty", {}, {}, {}, {}},
        UnwrapCase{"FirstPointInPrincipalRange", {1.0, 2.0}, {-180.0, -179.0}, {0.0, 0.0}, {180.0, 181.0}},
        UnwrapCase{"FirstPointAlreadyInRange", {1.0}, {-179.5}, {0.0}, {-179.5}},
        UnwrapCase{"SmallStepsPastMinus180",
                   {0.0, 1.0, 2.0, 3.0},
                   {-150.0, -175.0, 160.0, 135.0},
                   {0.0, 0.0, 0.0, 0.0},
                   {-150.0, -175.0, -200.0, -225.0}},
        UnwrapCase{"TurnOfMoreThanHalfATurnPerStep",
                   {0.0, kStep, 2 * kStep, 3 * kStep},
                   {0.0, 110.0, -140.0, -30.0},
                   {kDelay, kDelay, kDelay, kDelay},
                   {0.0, -250.0, -500.0, -750.0}},
        // 300 degrees in one step: the mean of the two delays predicts it;
        // either delay alone would pick 60 degrees.
        UnwrapCase{
            "MeanOfTheTwoDelays", {0.0, 1.2 * kStep}, {0.0, 60.0}, {kDelay / 3.0, 5.0 * kDelay / 3.0}, {0.0, -300.0}},
        UnwrapCase{"DownwardSweep",
                   {3 * kStep, 2 * kStep, kStep, 0.0},
                   {-30.0, -140.0, 110.0, 0.0},
                   {kDelay, kDelay, kDelay, kDelay},
                   {-30.0, 220.0, 470.0, 720.0}},
        UnwrapCase{"TransmissionZeroRestarts",
                   {0.0, kStep, 2 * kStep, 3 * kStep, 4 * kStep},
                   {0.0, 110.0, kNaN, -30.0, 80.0},
                   {kDelay, kDelay, kNaN, kDelay, kDelay},
                   {0.0, -250.0, kNaN, -30.0, -280.0}},
        UnwrapCase{"LeadingNaN", {0.0, 1.0, 2.0}, {kNaN, 190.0, 170.0}, {kNaN, 0.0, 0.0}, {kNaN, -170.0, -190.0}},
        UnwrapCase{"NonFiniteDelayTakesTheNearestBranch",
                   {0.0, 1.0, 2.0},
                   {170.0, -170.0, -150.0},
                   {kInf, kInf, kNaN},
                   {170.0, 190.0, 210.0}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ButterworthSweep {
    std::vector<double> frequencies;
    std::vector<double> unwrapped;
};

ButterworthSweep UnwrapButterworth(double from, double to, int points) {
    const auto record = butterworth::Ladder();
    ButterworthSweep sweep;
    std::vector<double> omega;
    std::vector<double> phase;
    std::vector<double> delay;
    for (int b = 0; b < points; ++b) {
        const double f = ((to - from) / (points - 1)) * b + from;
        const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), f);
        sweep.frequencies.push_back(f);
        omega.push_back(f * TwoPi);
        phase.push_back(PhaseRadians(chain.value.A));
        delay.push_back(GroupDelay(chain.value.A, chain.derivative.A));
    }
    sweep.unwrapped = UnwrapPhaseDegrees(omega, phase, delay);
    return sweep;
}

struct ButterworthCase {
    const char* name;
    double from;
    double to;
    int points;
    double shift;  // degrees between the closed form and the curve
};

void PrintTo(const ButterworthCase& c, std::ostream* os) { *os << c.name; }

class ButterworthUnwrapTest : public ::testing::TestWithParam<ButterworthCase> {};

// The Butterworth low-pass turns by 450 degrees; its closed-form phase, with
// the first point's branch, is the curve on a dense and on a coarse sweep
// (about 220 degrees between the first two of 11 points), either way.
TEST_P(ButterworthUnwrapTest, FollowsTheClosedForm) {
    const ButterworthCase& c = GetParam();
    const ButterworthSweep sweep = UnwrapButterworth(c.from, c.to, c.points);
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        const double expected = butterworth::UnwrappedPhase(sweep.frequencies[i]) / kRadiansPerDegree + c.shift;
        EXPECT_NEAR(sweep.unwrapped[i], expected, 1e-10) << "f = " << sweep.frequencies[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ButterworthUnwrapTest,
                         ::testing::Values(ButterworthCase{"Dense", 10.0, 10000.0, 1001, 0.0},
                                           ButterworthCase{"Coarse", 10.0, 10000.0, 11, 0.0},
                                           // Starts near -449 degrees, put into (-180, 180].
                                           ButterworthCase{"CoarseDownward", 10000.0, 10.0, 11, 360.0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
