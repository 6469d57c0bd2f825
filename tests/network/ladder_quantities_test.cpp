#include "network/ladder_quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

#include "circuit/circuit_reader.h"
#include "network/element_type.h"
#include "network/ladder_chain.h"
#include "network/two_pi.h"
#include "records.h"
#include "tests/network/butterworth_ladder.h"

namespace vesk {
namespace {

using testing::MakeRecord;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double PhaseAt(const CircuitDescription& record, double f) {
    return PhaseRadians(ComputeLadderChain(testing::LadderOf(record), f).value.A);
}

double DelayAt(const CircuitDescription& record, double f) {
    const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(record), f);
    return GroupDelay(chain.value.A, chain.derivative.A);
}

// ---- Phase and delay against closed forms -------------------------------

// Series R, shunt C: 1/A = 1 / (1 + j w R C), phase -atan(w R C), delay
// R C / (1 + (w R C)^2).
TEST(PhaseAndDelay, RcSectionMatchesTheClosedForm) {
    const double R = 1000.0;
    const double C = 1e-6;  // corner at about 159 Hz
    const auto record = MakeRecord({{SeriesResistor, R, 0, 0}, {ShuntCapacitor, 0, 0, C}});
    for (const double f : {0.0, 1.0, 100.0, 159.15494, 1000.0, 1e5, 1e8, -300.0}) {
        const double wrc = f * TwoPi * R * C;
        EXPECT_NEAR(PhaseAt(*record, f), -std::atan(wrc), 1e-15) << "f = " << f;
        const double delay = R * C / (1.0 + wrc * wrc);
        EXPECT_NEAR(DelayAt(*record, f), delay, delay * 1e-14) << "f = " << f;
    }
}

// The Butterworth ladder: A = 2 B5(j f/fc), and the delay of the normalised
// Butterworth polynomial, over the sweep of its example file.
TEST(PhaseAndDelay, ButterworthMatchesThePoleForm) {
    const auto record = butterworth::Ladder();
    double worst_a = 0.0;
    double worst_delay = 0.0;
    for (int b = 0; b <= 1000; ++b) {
        const double f = 9.99 * b + 10.0;
        const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), f);
        const Complex a = butterworth::A(f);
        const double size = std::hypot(a.re, a.im);
        worst_a = std::max(worst_a, std::hypot(chain.value.A.re - a.re, chain.value.A.im - a.im) / size);
        const double delay = butterworth::Delay(f);
        worst_delay = std::max(worst_delay, std::abs(GroupDelay(chain.value.A, chain.derivative.A) - delay) / delay);
        const double phase =
            std::remainder(PhaseRadians(chain.value.A) - butterworth::UnwrappedPhase(f), 2.0 * std::numbers::pi);
        EXPECT_NEAR(phase, 0.0, 1e-13) << "f = " << f;
    }
    EXPECT_LT(worst_a, 1e-14);
    EXPECT_LT(worst_delay, 1e-13);
}

// examples/butterworth_lowpass.txt holds the same ladder with its values
// rounded to six digits: its level (the loss 20 log10|A|), less the 6.02 dB
// of the divider, is 10 log10(1 + x^10), and its delay the Butterworth delay.
TEST(PhaseAndDelay, ExampleFileIsTheButterworthLowPass) {
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(std::string(VESK_SOURCE_DIR) + "/examples/butterworth_lowpass.txt", *record).ok());
    EXPECT_EQ(record->sample_count, 200);
    for (int b = 0; b <= 100; ++b) {
        const double f = (record->f_max - record->f_min) / 100.0 * b + record->f_min;
        const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), f);
        const Complex a = chain.value.A;
        const double level = 20.0 * std::log10(std::hypot(a.re, a.im)) - record->gain_hosei;
        EXPECT_NEAR(level, 10.0 * std::log10(1.0 + std::pow(f / 1000.0, 10)), 1e-3) << "f = " << f;
        EXPECT_NEAR(GroupDelay(a, chain.derivative.A), butterworth::Delay(f), butterworth::Delay(f) * 1e-4)
            << "f = " << f;
    }
}

// The delay against the slope of the phase over a dense sweep, with every
// kind of section: an independent check of the derivative's product rule.
TEST(PhaseAndDelay, DelayIsTheSlopeOfThePhase) {
    const auto record = MakeRecord({{SeriesResistor, 50.0, 0, 0},
                                  {SeriesInductor, 0, 1e-3, 0},
                                  {ShuntCapacitor, 0, 0, 1e-6},
                                  {SeriesParallelLC, 0, 1e-3, 1e-6},
                                  {ShuntSeriesLC, 0, 2e-3, 0.5e-6},
                                  {ShuntInductor, 0, 10e-3, 0},
                                  {SeriesCapacitor, 0, 0, 10e-6},
                                  {ShuntResistor, 1000.0, 0, 0}});
    for (int b = 0; b <= 200; ++b) {
        const double f = 99.5 * b + 100.0;
        const double h = 1e-3;  // Hz
        const double turn = std::remainder(PhaseAt(*record, f + h) - PhaseAt(*record, f - h), 2.0 * std::numbers::pi);
        const double slope = -turn / (2.0 * h * TwoPi);
        const double delay = DelayAt(*record, f);
        EXPECT_NEAR(delay, slope, 1e-7 * std::abs(delay) + 1e-12) << "f = " << f;
    }
}

// A deep in a stop band (|A| about 1e197, far past where |A|^2 overflows)
// still gives the delay that the slope of the phase shows.
TEST(PhaseAndDelay, HugeAHasItsDelay) {
    auto record = std::make_unique<CircuitDescription>();
    record->elements[0] = {SeriesResistor, 50.0, 0, 0};
    for (int i = 1; i < 200; ++i) {
        record->elements[static_cast<std::size_t>(i)] =
            i % 2 == 1 ? CircuitElement{ShuntCapacitor, 0, 0, 1e-6} : CircuitElement{SeriesInductor, 0, 1e-3, 0};
    }
    record->element_count = 200;
    const double f = 50000.0;
    const Complex a = ComputeLadderChain(testing::LadderOf(*record), f).value.A;
    ASSERT_GT(std::abs(a.re) + std::abs(a.im), 1e160);
    const double h = 1e-4;
    const double slope =
        -std::remainder(PhaseAt(*record, f + h) - PhaseAt(*record, f - h), 2.0 * std::numbers::pi) / (2.0 * h * TwoPi);
    const double delay = DelayAt(*record, f);
    EXPECT_NEAR(delay, slope, std::abs(slope) * 1e-5);
}

struct DelayCase {
    const char* name;
    Complex a;
    double expected;  // NaN: no delay
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class GroupDelayTest : public ::testing::TestWithParam<DelayCase> {};

// A' = j * tau * A has the delay tau at every size of A.
TEST_P(GroupDelayTest, IsTauForAPrimeOfJTauA) {
    const DelayCase& c = GetParam();
    const double tau = 1.25e-3;
    const Complex da{-tau * c.a.im, tau * c.a.re};
    const double delay = GroupDelay(c.a, da);
    const double phase = PhaseRadians(c.a);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(delay)) << delay;
        EXPECT_TRUE(std::isnan(phase)) << phase;
    } else {
        EXPECT_NEAR(delay, tau, tau * 1e-15);
        EXPECT_NEAR(phase, c.expected, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(SizesOfA, GroupDelayTest,
                         ::testing::Values(DelayCase{"One", {1.0, 0.0}, -0.0},
                                           DelayCase{"ThreePlusFourJ", {3.0, 4.0}, -std::atan2(4.0, 3.0)},
                                           DelayCase{"Huge", {3e300, -4e300}, std::atan2(4.0, 3.0)},
                                           DelayCase{"Tiny", {-3e-300, 4e-300}, -std::atan2(4.0, -3.0)},
                                           DelayCase{"Imaginary", {0.0, 2.0}, -std::numbers::pi / 2},
                                           DelayCase{"MinusOne", {-1.0, 0.0}, -std::numbers::pi},
                                           DelayCase{"Zero", {0.0, 0.0}, kNaN},
                                           DelayCase{"Infinite", {kInf, 0.0}, kNaN},
                                           DelayCase{"InfiniteImaginary", {1.0, -kInf}, kNaN},
                                           DelayCase{"NaN", {kNaN, 1.0}, kNaN}),
                         [](const auto& test) { return std::string(test.param.name); });

// The delay with A scaled to [1, 2) first, the form that holds at every size.
double ScaledDelay(Complex a, Complex da) {
    const int e = std::ilogb(std::max(std::abs(a.re), std::abs(a.im)));
    const Complex s{std::scalbn(a.re, -e), std::scalbn(a.im, -e)};
    return std::scalbn((da.im * s.re - da.re * s.im) / (s.re * s.re + s.im * s.im), -e);
}

// Whatever the sizes of A and A', the delay has the bits of the scaled form,
// at the ends of the range taken without scaling and past them.
TEST(GroupDelay, HasTheBitsOfTheScaledFormAtEverySize) {
    const double mantissas[] = {1.0, 1.7320508075688772, -1.1, 0.0};
    const int exponents[] = {-1074, -1000, -500, -401, -201, -200, -199, -60, 0, 60, 199, 200, 201, 400, 500, 1000};
    int compared = 0;
    for (const double m1 : mantissas) {
        for (const double m2 : mantissas) {
            for (const int e1 : exponents) {
                for (const int e2 : exponents) {
                    const Complex a{std::scalbn(m1, e1), std::scalbn(1.3, e2)};
                    const Complex da{std::scalbn(m2, e2), std::scalbn(-0.7, e1)};
                    const double scaled = ScaledDelay(a, da);
                    if (!std::isfinite(scaled)) continue;
                    const double delay = GroupDelay(a, da);
                    ASSERT_EQ(std::memcmp(&delay, &scaled, sizeof delay), 0)
                        << a.re << "+j" << a.im << ", " << da.re << "+j" << da.im << ": " << delay << " " << scaled;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

// ---- Division and input impedance ------------------------------------------

struct DivideCase {
    const char* name;
    Complex x;
    Complex y;
    Complex expected;
};

void PrintTo(const DivideCase& c, std::ostream* os) { *os << c.name; }

class DivideTest : public ::testing::TestWithParam<DivideCase> {};

TEST_P(DivideTest, GivesTheQuotient) {
    const DivideCase& c = GetParam();
    const Complex q = Divide(c.x, c.y);
    for (const auto& [actual, expected] : {std::pair{q.re, c.expected.re}, std::pair{q.im, c.expected.im}}) {
        if (std::isinf(expected) || expected == 0.0) {
            EXPECT_EQ(actual, expected);
        } else {
            EXPECT_NEAR(actual, expected, std::abs(expected) * 4e-16);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quotients, DivideTest,
    ::testing::Values(DivideCase{"Real", {6.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}},
                      DivideCase{"ByJ", {1.0, 2.0}, {0.0, 1.0}, {2.0, -1.0}},
                      DivideCase{"General", {1.0, 2.0}, {3.0, 4.0}, {11.0 / 25.0, 2.0 / 25.0}},
                      DivideCase{"LargerImaginaryDivisor", {1.0, 2.0}, {3.0, -40.0}, {-77.0 / 1609.0, 46.0 / 1609.0}},
                      DivideCase{"HugeByHuge", {1e300, 2e300}, {3e300, 4e300}, {11.0 / 25.0, 2.0 / 25.0}},
                      DivideCase{"TinyByTiny", {1e-300, 2e-300}, {3e-300, 4e-300}, {11.0 / 25.0, 2.0 / 25.0}},
                      DivideCase{"ByZero", {1.0, -2.0}, {0.0, 0.0}, {kInf, -kInf}},
                      DivideCase{"RealByZero", {1.0, 0.0}, {0.0, 0.0}, {kInf, 0.0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(InputImpedance, IsAOverCOfTheOpenLadder) {
    // A shunt resistor alone: R.
    const auto shunt = MakeRecord({{ShuntResistor, 600.0, 0, 0}});
    const Complex r = InputImpedance(ComputeLadderChain(testing::LadderOf(*shunt), 1000.0).value);
    EXPECT_DOUBLE_EQ(r.re, 600.0);
    EXPECT_EQ(r.im, 0.0);
    // Series R, shunt C: R + 1/(j w C).
    const auto rc = MakeRecord({{SeriesResistor, 50.0, 0, 0}, {ShuntCapacitor, 0, 0, 1e-6}});
    const Complex z = InputImpedance(ComputeLadderChain(testing::LadderOf(*rc), 1000.0).value);
    EXPECT_DOUBLE_EQ(z.re, 50.0);
    EXPECT_DOUBLE_EQ(z.im, -1.0 / (1000.0 * TwoPi * 1e-6));
    // Nothing across the line: the open output is seen at the input.
    const auto series = MakeRecord({{SeriesResistor, 50.0, 0, 0}});
    EXPECT_EQ(InputImpedance(ComputeLadderChain(testing::LadderOf(*series), 1000.0).value).re, kInf);
}

// ---- S-parameters ------------------------------------------------------------

void ExpectComplexNear(Complex actual, Complex expected, double tolerance) {
    EXPECT_NEAR(actual.re, expected.re, tolerance);
    EXPECT_NEAR(actual.im, expected.im, tolerance);
}

struct ResistorCase {
    const char* name;
    CircuitElement element;
    double z0;
    double s11;
    double s21;
};

void PrintTo(const ResistorCase& c, std::ostream* os) { *os << c.name; }

class ResistorSParameters : public ::testing::TestWithParam<ResistorCase> {};

TEST_P(ResistorSParameters, MatchTheClosedForm) {
    const ResistorCase& c = GetParam();
    const auto record = MakeRecord({c.element});
    const SParameters s = ComputeSParameters(ComputeLadderChain(testing::LadderOf(*record), 1000.0).value, c.z0);
    ExpectComplexNear(s.s11, {c.s11, 0.0}, 1e-15);
    ExpectComplexNear(s.s22, {c.s11, 0.0}, 1e-15);
    ExpectComplexNear(s.s21, {c.s21, 0.0}, 1e-15);
    ExpectComplexNear(s.s12, {c.s21, 0.0}, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Resistors, ResistorSParameters,
    ::testing::Values(
        // Series R: S11 = R / (R + 2 Z0), S21 = 2 Z0 / (R + 2 Z0).
        ResistorCase{"Series50Between50", {SeriesResistor, 50.0, 0, 0}, 50.0, 50.0 / 150.0, 100.0 / 150.0},
        ResistorCase{"Series10Between75", {SeriesResistor, 10.0, 0, 0}, 75.0, 10.0 / 160.0, 150.0 / 160.0},
        // Shunt R: S11 = -Z0 / (2 R + Z0), S21 = 2 R / (2 R + Z0).
        ResistorCase{"Shunt50Between50", {ShuntResistor, 50.0, 0, 0}, 50.0, -50.0 / 150.0, 100.0 / 150.0},
        ResistorCase{"Shunt1kBetween50", {ShuntResistor, 1000.0, 0, 0}, 50.0, -50.0 / 2050.0, 2000.0 / 2050.0}),
    [](const auto& test) { return std::string(test.param.name); });

// The Butterworth LC core between 50 ohm ports: lossless (|S11|^2 + |S21|^2
// = 1), symmetric (S11 = S22), |S21|^2 = 1 / (1 + x^10) even where S21 is
// 1e-30 and the determinant AD - BC has no digit left.
TEST(SParameters, ButterworthCoreIsLosslessAndMatchesItsResponse) {
    const auto core = butterworth::Ladder(false);
    for (const double f : {10.0, 500.0, 999.0, 1000.0, 1001.0, 2000.0, 1e4, 1e5, 1e9}) {
        const ChainMatrix m = ComputeLadderChain(testing::LadderOf(*core), f).value;
        const SParameters s = ComputeSParameters(m, butterworth::kR);
        const double reflected = s.s11.re * s.s11.re + s.s11.im * s.s11.im;
        const double transmitted = s.s21.re * s.s21.re + s.s21.im * s.s21.im;
        EXPECT_NEAR(reflected + transmitted, 1.0, 1e-14) << "f = " << f;
        EXPECT_NEAR(transmitted, butterworth::TransmittedPower(f), butterworth::TransmittedPower(f) * 1e-12)
            << "f = " << f;
        ExpectComplexNear(s.s22, s.s11, 1e-14);
        EXPECT_EQ(s.s12.re, s.s21.re);
        EXPECT_EQ(s.s12.im, s.s21.im);
    }
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Ports of their own: a series resistor R between Z1 and Z2 has
// S11 = (R + Z2 - Z1) / (Z1 + Z2 + R), S22 = (R + Z1 - Z2) / (Z1 + Z2 + R) and
// S21 = 2 sqrt(Z1 Z2) / (Z1 + Z2 + R); a shunt one G the same with admittances.
TEST(SParametersBetweenPorts, MatchTheClosedFormsOfOneResistor) {
    const struct {
        double z1, z2;
    } ports[] = {{50.0, 75.0}, {600.0, 50.0}, {1.0, 1e4}};
    for (const auto& p : ports) {
        const double r = 30.0;
        const ChainMatrix series{{1.0, 0.0}, {r, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
        const SParameters s = ComputeSParameters(series, Ports{p.z1, p.z2});
        const double sum = p.z1 + p.z2 + r;
        EXPECT_NEAR(s.s11.re, (r + p.z2 - p.z1) / sum, 1e-14);
        EXPECT_NEAR(s.s22.re, (r + p.z1 - p.z2) / sum, 1e-14);
        EXPECT_NEAR(s.s21.re, 2.0 * std::sqrt(p.z1 * p.z2) / sum, 1e-14);
        EXPECT_EQ(s.s21.re, s.s12.re);
        EXPECT_EQ(s.s11.im, 0.0);
        const double g = 0.02;
        const ChainMatrix shunt{{1.0, 0.0}, {0.0, 0.0}, {g, 0.0}, {1.0, 0.0}};
        const SParameters t = ComputeSParameters(shunt, Ports{p.z1, p.z2});
        const double y1 = 1.0 / p.z1, y2 = 1.0 / p.z2, total = y1 + y2 + g;
        EXPECT_NEAR(t.s11.re, (y1 - y2 - g) / total, 1e-14);
        EXPECT_NEAR(t.s21.re, 2.0 * std::sqrt(y1 * y2) / total, 1e-14);
    }
}

// Equal ports are ComputeSParameters with one z0, bit for bit.
TEST(SParametersBetweenPorts, EqualPortsAreTheOneReference) {
    const ChainMatrix m{{1.25, -0.5}, {30.0, 7.0}, {0.001, 0.02}, {0.75, 0.125}};
    const SParameters one = ComputeSParameters(m, 75.0);
    const SParameters two = ComputeSParameters(m, Ports{75.0, 75.0});
    EXPECT_EQ(std::memcmp(&one, &two, sizeof one), 0);
}

// The load at the output: (A*Z2 + B) / (C*Z2 + D).
TEST(LoadedInputImpedance, IsTheLoadSeenThroughTheChain) {
    const ChainMatrix series{{1.0, 0.0}, {30.0, 40.0}, {0.0, 0.0}, {1.0, 0.0}};
    const Complex z = LoadedInputImpedance(series, 50.0);
    EXPECT_EQ(z.re, 80.0);
    EXPECT_EQ(z.im, 40.0);
    const ChainMatrix shunt{{1.0, 0.0}, {0.0, 0.0}, {0.02, 0.0}, {1.0, 0.0}};
    EXPECT_NEAR(LoadedInputImpedance(shunt, 50.0).re, 25.0, 1e-13);
}

}  // namespace
}  // namespace vesk
