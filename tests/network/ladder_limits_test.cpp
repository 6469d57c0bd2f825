#include "network/ladder_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/two_pi.h"
#include "section_parts.h"

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kZ0 = 50.0;

using test_sections::kPairC;
using test_sections::kPairL;
using test_sections::kResonance;

Section Element(ElementType kind, double R, double L1 = 0.0, double C1 = 0.0) {
    Section s;
    s.kind = kind;
    s.R = R;
    s.L1 = L1;
    s.C1 = C1;
    return s;
}

struct LimitCase {
    std::string name;
    std::vector<Section> sections;
    double f;
    ChainMatrix chain;
    Complex input_impedance;
    Complex s11, s21, s22;  // z0 = 50 ohm
    double delay;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

// Equal within a few units of the last place, an infinity of the same sign.
void ExpectPart(double actual, double expected, const std::string& what) {
    if (std::isinf(expected) || expected == 0.0) {
        EXPECT_EQ(actual, expected) << what;
    } else {
        EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12) << what;
    }
}

void ExpectComplex(Complex actual, Complex expected, const std::string& what) {
    ExpectPart(actual.re, expected.re, what + ".re");
    ExpectPart(actual.im, expected.im, what + ".im");
}

class LadderLimits : public ::testing::TestWithParam<LimitCase> {};

// The values as the frequency analysis gives them: the ordinary product,
// then the limits where it has none.
TEST_P(LadderLimits, TakeTheirClosedForms) {
    const LimitCase& c = GetParam();
    const Ladder ladder{c.sections};
    ASSERT_TRUE(IsLimitPoint(ladder, c.f));
    const ChainWithDerivative ordinary = ComputeLadderChain(ladder, c.f);
    ChainQuantities values{ordinary.value, InputImpedance(ordinary.value),
                           GroupDelay(ordinary.value.A, ordinary.derivative.A)};
    MendAtLimitPoint(ladder, c.f, values);
    ExpectComplex(values.chain.A, c.chain.A, "A");
    ExpectComplex(values.chain.B, c.chain.B, "B");
    ExpectComplex(values.chain.C, c.chain.C, "C");
    ExpectComplex(values.chain.D, c.chain.D, "D");
    ExpectComplex(values.input_impedance, c.input_impedance, "Zin");
    ExpectPart(values.group_delay, c.delay, "delay");
    const SParameters s = SParametersAt(ladder, c.f, values.chain, kZ0);
    ExpectComplex(s.s11, c.s11, "S11");
    ExpectComplex(s.s21, c.s21, "S21");
    ExpectComplex(s.s12, c.s21, "S12");
    ExpectComplex(s.s22, c.s22, "S22");
}

// Each ladder puts the element under test behind or before 100 ohm (50 ohm
// for the opens and shorts): a series element Z before a shunt R gives
// A = 1 + Z/R, Zin = R + Z; a shunt element Y after a series R gives
// A = 1 + R*Y, Zin = R + 1/Y. At a pole Z (or Y) = k/t + r + O(t), t the
// distance above the point, so A'/A = -1/t + Im-part of the regular ratio.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderLimits,
    ::testing::Values(
        // 50 ohm, then a short: Zin = 50; port 2 sees the short.
        LimitCase{"ShuntShortAfter50Ohm", {Element(SeriesResistor, 50.0), Element(ShuntResistor, 0.0)}, 1000.0,
                  {{kInf, 0}, {50, 0}, {kInf, 0}, {1, 0}}, {50, 0}, {0, 0}, {0, 0}, {-1, 0}, 0.0},
        // 50 ohm shunts on both sides of an open: each port sees 50 ohm.
        LimitCase{"SeriesOpenBetween50OhmShunts",
                  {Element(ShuntResistor, 50.0), Element(SeriesResistor, kInf), Element(ShuntResistor, 50.0)}, 1000.0,
                  {{kInf, 0}, {kInf, 0}, {kInf, 0}, {kInf, 0}}, {50, 0}, {0, 0}, {0, 0}, {0, 0}, 0.0},
        // The tank's Z = -j/(2 C1) (1/t + 1/(2 w0)) near w0: Zin = 100 - j inf,
        // port 1 open, port 2 sees 100 ohm, delay Im((1 - j/(4 C1 w0 R)) /
        // (-j/(2 C1 R))) = 2 R C1.
        LimitCase{"TankAtResonanceBefore100Ohm",
                  {Element(SeriesParallelLC, 0, kPairL, kPairC), Element(ShuntResistor, 100.0)}, kResonance,
                  {{1, -kInf}, {0, -kInf}, {0.01, 0}, {1, 0}}, {100, -kInf}, {1, 0}, {0, 0}, {1.0 / 3.0, 0},
                  2.0 * 100.0 * kPairC},
        // The branch shorts the line after 50 ohm; delay 2 L1 / R as above.
        LimitCase{"BranchAtResonanceAfter50Ohm",
                  {Element(SeriesResistor, 50.0), Element(ShuntSeriesLC, 0, kPairL, kPairC)}, kResonance,
                  {{1, -kInf}, {50, 0}, {0, -kInf}, {1, 0}}, {50, 0}, {0, 0}, {0, 0}, {-1, 0},
                  2.0 * kPairL / 50.0},
        // 0 Hz, every kind.
        LimitCase{"ZeroHzShuntR", {Element(SeriesResistor, 100.0), Element(ShuntResistor, 50.0)}, 0.0,
                  {{3, 0}, {100, 0}, {0.02, 0}, {1, 0}}, {150, 0}, {3.0 / 7, 0}, {2.0 / 7, 0}, {-1.0 / 7, 0}, 0.0},
        LimitCase{"ZeroHzSeriesR", {Element(SeriesResistor, 50.0), Element(ShuntResistor, 100.0)}, 0.0,
                  {{1.5, 0}, {50, 0}, {0.01, 0}, {1, 0}}, {150, 0}, {0.25, 0}, {0.5, 0}, {0, 0}, 0.0},
        // The shunt C is open: Zin = 100 + 1/(j w C1) = 100 - j inf, delay R C1.
        LimitCase{"ZeroHzShuntC", {Element(SeriesResistor, 100.0), Element(ShuntCapacitor, 0, 0, 1e-6)}, 0.0,
                  {{1, 0}, {100, 0}, {0, 0}, {1, 0}}, {100, -kInf}, {0.5, 0}, {0.5, 0}, {0.5, 0}, 1e-4},
        // The series L is a through line: delay L1 / R.
        LimitCase{"ZeroHzSeriesL", {Element(SeriesInductor, 0, 1e-3), Element(ShuntResistor, 100.0)}, 0.0,
                  {{1, 0}, {0, 0}, {0.01, 0}, {1, 0}}, {100, 0}, {-0.2, 0}, {0.8, 0}, {-0.2, 0}, 1e-5},
        // The tank is its L at 0 Hz.
        LimitCase{"ZeroHzTank", {Element(SeriesParallelLC, 0, 1e-3, 1e-6), Element(ShuntResistor, 100.0)}, 0.0,
                  {{1, 0}, {0, 0}, {0.01, 0}, {1, 0}}, {100, 0}, {-0.2, 0}, {0.8, 0}, {-0.2, 0}, 1e-5},
        // The branch is its C at 0 Hz.
        LimitCase{"ZeroHzBranch", {Element(SeriesResistor, 100.0), Element(ShuntSeriesLC, 0, 1e-3, 1e-6)}, 0.0,
                  {{1, 0}, {100, 0}, {0, 0}, {1, 0}}, {100, -kInf}, {0.5, 0}, {0.5, 0}, {0.5, 0}, 1e-4},
        // The shunt L shorts: Y = -j/(w L1), A = 1 - j inf, Zin = 100 + j w L1
        // -> 100, the RL high-pass's delay L1 / R.
        LimitCase{"ZeroHzShuntL", {Element(SeriesResistor, 100.0), Element(ShuntInductor, 0, 1e-3)}, 0.0,
                  {{1, -kInf}, {100, 0}, {0, -kInf}, {1, 0}}, {100, 0}, {1.0 / 3, 0}, {0, 0}, {-1, 0}, 1e-5},
        // The series C opens: the first-order high-pass, Zin = 100 - j inf,
        // delay R C1.
        LimitCase{"ZeroHzSeriesC", {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntResistor, 100.0)}, 0.0,
                  {{1, -kInf}, {0, -kInf}, {0.01, 0}, {1, 0}}, {100, -kInf}, {1, 0}, {0, 0}, {1.0 / 3, 0}, 1e-4}),
    [](const ::testing::TestParamInfo<LimitCase>& param_info) { return param_info.param.name; });

TEST(LadderLimits, ResonanceOfTheCasesIsExact) {
    const ChainMatrix m = ComputeElementMatrix(Element(SeriesParallelLC, 0, kPairL, kPairC), kResonance);
    EXPECT_EQ(m.B.im, -kInf);
}

// ---- Against a long-double evaluation approaching the point --------------

using LongComplex = std::complex<long double>;

struct LongChain {
    LongComplex A = 1, B = 0, C = 0, D = 1;
    LongComplex dA = 0, dB = 0, dC = 0, dD = 0;  // d/dw
};

// The section's entry and its derivative at w from the textbook forms, in
// long double; true for a series section.
bool LongEntry(const Section& s, long double w, LongComplex& e, LongComplex& de) {
    const long double R = s.R, L = s.L1, C = s.C1;
    const LongComplex j(0, 1);
    switch (s.kind) {
        case ShuntResistor: e = 1 / R, de = 0; return false;
        case SeriesResistor: e = R, de = 0; return true;
        case ShuntCapacitor: e = j * w * C, de = j * C; return false;
        case SeriesInductor: e = j * w * L, de = j * L; return true;
        case SeriesParallelLC:
        case ShuntSeriesLC: {
            const long double p = s.kind == SeriesParallelLC ? L : C;
            const long double x = 1 - w * w * L * C;
            e = j * w * p / x, de = j * p * (1 + w * w * L * C) / (x * x);
            return s.kind == SeriesParallelLC;
        }
        case ShuntInductor: e = -j / (w * L), de = j / (w * w * L); return false;
        case SeriesCapacitor: e = -j / (w * C), de = j / (w * w * C); return true;
    }
    return true;
}

LongChain LongChainAt(const std::vector<Section>& sections, long double w) {
    LongChain p;
    for (const Section& s : sections) {
        LongComplex e, de;
        if (LongEntry(s, w, e, de)) {  // [1 e; 0 1]: B += A e, D += C e
            p.dB += p.dA * e + p.A * de, p.dD += p.dC * e + p.C * de;
            p.B += p.A * e, p.D += p.C * e;
        } else {  // [1 0; e 1]: A += B e, C += D e
            p.dA += p.dB * e + p.B * de, p.dC += p.dD * e + p.D * de;
            p.A += p.B * e, p.C += p.D * e;
        }
    }
    return p;
}

// A finite part within a millionth of the quantity's size (at least
// `least_size`: a part that is 0 in the limit comes out of the series with
// the rounding of the parts beside it); an infinite part large with its sign.
void ExpectApproached(LongComplex near, Complex limit, const std::string& what, double least_size = 1.0) {
    double size = least_size;
    for (const double part : {limit.re, limit.im}) {
        if (std::isfinite(part)) size = std::max(size, std::abs(part));
    }
    const double parts[] = {static_cast<double>(near.real()), static_cast<double>(near.imag())};
    const double limits[] = {limit.re, limit.im};
    for (int i = 0; i < 2; ++i) {
        const std::string part = what + (i == 0 ? ".re" : ".im");
        if (std::isinf(limits[i])) {
            EXPECT_GT(parts[i] * limits[i], 0.0) << part << " near " << parts[i];
            EXPECT_GT(std::abs(parts[i]), 1e4 * size) << part;
        } else {
            EXPECT_NEAR(parts[i], limits[i], 1e-6 * size) << part;
        }
    }
}

struct ApproachCase {
    std::string name;
    std::vector<Section> sections;  // as the file gives them
    std::vector<Section> near;      // the opens and shorts replaced by 1e30 and 1e-30
    double f;
    double above;                   // rad/s above f*TwoPi where the long doubles are taken
};

std::ostream& operator<<(std::ostream& out, const ApproachCase& c) { return out << c.name; }

class LimitsApproached : public ::testing::TestWithParam<ApproachCase> {};

TEST_P(LimitsApproached, ByLongDoubles) {
    const ApproachCase& c = GetParam();
    const ChainQuantities limits = ComputeChainLimits(Ladder{c.sections}, c.f);
    const SParameters s = ComputeSParameterLimits(Ladder{c.sections}, c.f, kZ0);
    const LongChain p = LongChainAt(c.near.empty() ? c.sections : c.near,
                                    static_cast<long double>(c.f) * TwoPi + c.above);
    ExpectApproached(p.A, limits.chain.A, "A");
    ExpectApproached(p.B, limits.chain.B, "B");
    ExpectApproached(p.C, limits.chain.C, "C");
    ExpectApproached(p.D, limits.chain.D, "D");
    ExpectApproached(p.A / p.C, limits.input_impedance, "Zin");
    const long double delay = (p.dA / p.A).imag();
    ExpectApproached(delay, {limits.group_delay, 0.0}, "delay", 1e-12);
    const LongComplex delta = p.A + p.B / (long double)kZ0 + p.C * (long double)kZ0 + p.D;
    ExpectApproached((p.A + p.B / (long double)kZ0 - p.C * (long double)kZ0 - p.D) / delta, s.s11, "S11");
    ExpectApproached((long double)2 / delta, s.s21, "S21");
    ExpectApproached((p.B / (long double)kZ0 - p.A - p.C * (long double)kZ0 + p.D) / delta, s.s22, "S22");
}

const double kW0 = kResonance * TwoPi;

// 999 sections of every kind in turn (R 50, L1 1 mH, C1 1 uF), whose product
// overflows a double, then a short (or 1e-30 ohm).
std::vector<Section> LongLadderIntoAShort(double short_ohms) {
    std::vector<Section> sections;
    for (int i = 0; i < 999; ++i) sections.push_back(Element(static_cast<ElementType>(i % 8 + 1), 50, 1e-3, 1e-6));
    sections.push_back(Element(ShuntResistor, short_ohms));
    return sections;
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, LimitsApproached,
    ::testing::Values(
        // An elliptic-like low-pass whose first tank is at resonance.
        ApproachCase{"LowPassWithTankAtResonance",
                     {Element(SeriesResistor, 50), Element(SeriesInductor, 0, 2e-6), Element(ShuntCapacitor, 0, 0, 1e-9),
                      Element(SeriesParallelLC, 0, kPairL, kPairC), Element(ShuntCapacitor, 0, 0, 2e-9),
                      Element(SeriesParallelLC, 0, 2e-6, 1e-9), Element(ShuntResistor, 50)},
                     {}, kResonance, kW0 * 1e-9},
        // Three tanks tuned to one frequency: a pole of order three.
        ApproachCase{"ThreeTanksAtOneResonance",
                     {Element(SeriesParallelLC, 0, kPairL, kPairC), Element(ShuntCapacitor, 0, 0, 1e-9),
                      Element(SeriesParallelLC, 0, kPairL, kPairC), Element(ShuntCapacitor, 0, 0, 1e-9),
                      Element(SeriesParallelLC, 0, kPairL, kPairC), Element(ShuntResistor, 50)},
                     {}, kResonance, kW0 * 1e-9},
        // Two shunt branches at resonance around a series L.
        ApproachCase{"TwoBranchesAtResonance",
                     {Element(SeriesResistor, 50), Element(ShuntSeriesLC, 0, kPairL, kPairC),
                      Element(SeriesInductor, 0, 1e-6), Element(ShuntSeriesLC, 0, kPairL, kPairC),
                      Element(ShuntResistor, 50)},
                     {}, kResonance, kW0 * 1e-9},
        // The three-pair high-pass from 0 Hz: A grows as 1/w^6.
        ApproachCase{"SixthOrderHighPassAtZeroHz",
                     {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 0.01),
                      Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 0.01),
                      Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 0.01), Element(ShuntResistor, 50)},
                     {}, 0.0, 1e-3},
        // Every kind at 0 Hz in one ladder.
        ApproachCase{"EveryKindAtZeroHz",
                     {Element(SeriesResistor, 10), Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 1e-3),
                      Element(SeriesInductor, 0, 1e-3), Element(ShuntCapacitor, 0, 0, 1e-6),
                      Element(SeriesParallelLC, 0, 1e-3, 1e-6), Element(ShuntSeriesLC, 0, 1e-3, 1e-6),
                      Element(ShuntResistor, 100)},
                     {}, 0.0, 1e-3},
        // A short in the middle of an L-C ladder.
        ApproachCase{"ShuntShortInsideLadder",
                     {Element(SeriesResistor, 50), Element(SeriesInductor, 0, 1e-3), Element(ShuntResistor, 0),
                      Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntResistor, 50)},
                     {Element(SeriesResistor, 50), Element(SeriesInductor, 0, 1e-3), Element(ShuntResistor, 1e-30),
                      Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntResistor, 50)},
                     1000.0, 0.0},
        // A series C of 0 F opens the line; a shunt L of 0 H shorts it.
        ApproachCase{"SeriesCOfZeroAndShuntLOfZero",
                     {Element(ShuntCapacitor, 0, 0, 1e-6), Element(SeriesCapacitor, 0, 0, 0.0),
                      Element(ShuntInductor, 0, 0.0), Element(SeriesResistor, 50)},
                     {Element(ShuntCapacitor, 0, 0, 1e-6), Element(SeriesCapacitor, 0, 0, 1e-30),
                      Element(ShuntInductor, 0, 1e-30), Element(SeriesResistor, 50)},
                     1000.0, 0.0},
        // The chain is carried with a power of two beside it: A is far beyond
        // a double, Zin is about 25 ohm.
        ApproachCase{"LongLadderIntoAShort", LongLadderIntoAShort(0.0), LongLadderIntoAShort(1e-30), 10.0, 0.0},
        // A short far below a hertz, where 1/w' is huge.
        ApproachCase{"ShortFarBelowAHertz",
                     {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 1e-3), Element(SeriesResistor, 50),
                      Element(ShuntResistor, 0)},
                     {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 1e-3), Element(SeriesResistor, 50),
                      Element(ShuntResistor, 1e-30)},
                     1e-45, 0.0},
        // A short at the output, taken before 0 Hz: the series C alone is seen.
        ApproachCase{"ShortAtZeroHz",
                     {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 1e-3), Element(ShuntResistor, 0)},
                     {Element(SeriesCapacitor, 0, 0, 1e-6), Element(ShuntInductor, 0, 1e-3),
                      Element(ShuntResistor, 1e-30)},
                     0.0, 1e-3}),
    [](const ::testing::TestParamInfo<ApproachCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vesk
