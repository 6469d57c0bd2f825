// The limits of ladders with lossy inductors and capacitors (finite Q) at
// 0 Hz and at a tank's or branch's resonance: each value the program gives
// there is approached by the values at frequencies just above the point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_limits.h"
#include "network/ladder_quantities.h"
#include "network/two_pi.h"
#include "section_parts.h"

namespace vesk {
namespace {

constexpr double kZ0 = 50.0;
using test_sections::kResonance;
using test_sections::Part;
constexpr double kL = test_sections::kPairL;
constexpr double kC = test_sections::kPairC;

// Q 50, and Q 50 at the resonance, where the two forms meet: the points are
// approached within a fraction of the resonance's bandwidth (and of the
// corner r/L of a shunt L, the corner of a series C).
const Loss kConstantQ{50.0, 0.0};
const Loss kQAtResonance{50.0, kResonance};
const Loss kIdeal{};

// Everything the program gives at one frequency.
struct Values {
    ChainMatrix chain;
    Complex input_impedance;
    double group_delay;
    SParameters s;
};

// As the frequency analysis forms them: the ordinary product, then the
// limits where the point is one.
Values ValuesAt(const Ladder& ladder, double f) {
    const ChainWithDerivative ordinary = ComputeLadderChain(ladder, f);
    ChainQuantities q{ordinary.value, InputImpedance(ordinary.value),
                      GroupDelay(ordinary.value.A, ordinary.derivative.A)};
    MendAtLimitPoint(ladder, f, q);
    return {q.chain, q.input_impedance, q.group_delay, SParametersAt(ladder, f, q.chain, kZ0)};
}

// The limits themselves, whether the point needs them or not.
Values LimitsAt(const Ladder& ladder, double f) {
    const ChainQuantities q = ComputeChainLimits(ladder, f);
    return {q.chain, q.input_impedance, q.group_delay, ComputeSParameterLimits(ladder, f, kZ0)};
}

// Near the point at a distance `epsilon` (relative to the size of the
// quantity, at least `least`), a finite part of the limit is within
// kSlope*epsilon; an infinite one is large with its sign.
constexpr double kSlope = 1000.0;

void ExpectApproaches(Complex near, Complex limit, double epsilon, double least, const std::string& what) {
    double size = least;
    for (const double part : {limit.re, limit.im}) {
        if (std::isfinite(part)) size = std::max(size, std::abs(part));
    }
    const double nears[] = {near.re, near.im};
    const double limits[] = {limit.re, limit.im};
    for (int i = 0; i < 2; ++i) {
        const std::string part = what + (i == 0 ? ".re" : ".im");
        if (std::isinf(limits[i])) {
            EXPECT_GT(nears[i] * limits[i], 0.0) << part << " near " << nears[i];
            EXPECT_GT(std::abs(nears[i]), size / (kSlope * epsilon)) << part;
        } else {
            EXPECT_NEAR(nears[i], limits[i], kSlope * epsilon * size) << part;
        }
    }
}

void ExpectApproached(const Values& near, const Values& limit, double epsilon, const std::string& what) {
    const auto expect = [&](Complex n, Complex l, double least, const char* name) {
        ExpectApproaches(n, l, epsilon, least, what + " " + name);
    };
    expect(near.chain.A, limit.chain.A, 1.0, "A");
    expect(near.chain.B, limit.chain.B, 1.0, "B");
    expect(near.chain.C, limit.chain.C, 1e-3, "C");
    expect(near.chain.D, limit.chain.D, 1.0, "D");
    expect(near.input_impedance, limit.input_impedance, 1.0, "Zin");
    expect({near.group_delay, 0.0}, {limit.group_delay, 0.0}, 1e-12, "delay");
    expect(near.s.s11, limit.s.s11, 1.0, "S11");
    expect(near.s.s21, limit.s.s21, 1.0, "S21");
    expect(near.s.s12, limit.s.s12, 1.0, "S12");
    expect(near.s.s22, limit.s.s22, 1.0, "S22");
}

struct LossyLimitCase {
    std::string name;
    std::vector<Section> sections;
    double f;  // the point
};

std::ostream& operator<<(std::ostream& out, const LossyLimitCase& c) { return out << c.name; }

class LossyLimits : public ::testing::TestWithParam<LossyLimitCase> {};

// What the program gives at the point, and the limits it works out there,
// are both what the values above the point converge to.
TEST_P(LossyLimits, AreApproachedFromAbove) {
    const LossyLimitCase& c = GetParam();
    const Ladder ladder{c.sections};
    const Values given = ValuesAt(ladder, c.f);
    const Values limits = LimitsAt(ladder, c.f);
    for (const double epsilon : {1e-3, 1e-5, 1e-7}) {
        const Values near = ValuesAt(ladder, c.f + epsilon * kResonance);
        ExpectApproached(near, given, epsilon, "given, epsilon " + std::to_string(epsilon));
        ExpectApproached(near, limits, epsilon, "limits, epsilon " + std::to_string(epsilon));
    }
}

struct Kind {
    const char* name;
    ElementType code;
    bool uses_L1;
    bool uses_C1;
};

struct Form {
    const char* name;
    Loss loss;
};

const Form kForms[] = {{"ConstantQ", kConstantQ}, {"QAtResonance", kQAtResonance}};

// The kind with each loss form on each of the values it uses (L1 alone, C1
// alone, both): visit(name, section).
template <typename Visit>
void ForEachLossyPart(const Kind& kind, Visit visit) {
    for (const Form& form : kForms) {
        for (const int lossy : {1, 2, 3}) {
            const bool on_L1 = (lossy & 1) != 0, on_C1 = (lossy & 2) != 0;
            if ((on_L1 && !kind.uses_L1) || (on_C1 && !kind.uses_C1)) continue;
            visit(std::string(kind.name) + form.name + (on_L1 ? "L" : "") + (on_C1 ? "C" : ""),
                  Part(kind.code, 0, kL, kC, on_L1 ? form.loss : kIdeal, on_C1 ? form.loss : kIdeal));
        }
    }
}

// Every kind with L1 or C1 between a 50 ohm source and a 100 ohm load, at
// 0 Hz, and a tank or branch at its lossless resonance too, where its entry
// is finite.
std::vector<LossyLimitCase> Cases() {
    const Kind kinds[] = {{"ShuntC", ShuntCapacitor, false, true}, {"SeriesL", SeriesInductor, true, false},
                          {"Tank", SeriesParallelLC, true, true},  {"Branch", ShuntSeriesLC, true, true},
                          {"ShuntL", ShuntInductor, true, false},  {"SeriesC", SeriesCapacitor, false, true}};
    std::vector<LossyLimitCase> cases;
    for (const Kind& kind : kinds) {
        ForEachLossyPart(kind, [&](const std::string& name, const Section& part) {
            const std::vector<Section> ladder{Part(SeriesResistor, 50), part, Part(ShuntResistor, 100)};
            cases.push_back({name + "AtZeroHz", ladder, 0.0});
            if (kind.uses_L1 && kind.uses_C1) cases.push_back({name + "AtResonance", ladder, kResonance});
        });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndLoss, LossyLimits, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LossyLimitCase>& param_info) {
                             return param_info.param.name;
                         });

// A lossy tank or branch at its lossless resonance, where a lossless pair
// has its pole: the limits take the lossy pair's finite entry. A lossy tank
// after 50 ohm, then a lossless branch shorting the line: Zin = 50 + Z. A
// lossy branch after 50 ohm, then a lossless tank opening the line:
// Zin = 50 + 1/Y.
TEST(LossyLimits, PairAtResonanceKeepsItsEntryBesideAPole) {
    const Section tank = Part(SeriesParallelLC, 0, kL, kC);
    const Section branch = Part(ShuntSeriesLC, 0, kL, kC);
    const auto expect = [](const std::string& name, const std::vector<Section>& sections, Complex expected) {
        const Values given = ValuesAt(Ladder{sections}, kResonance);
        EXPECT_NEAR(given.input_impedance.re, expected.re, 1e-9 * std::abs(expected.re)) << name;
        EXPECT_NEAR(given.input_impedance.im, expected.im, 1e-9 * std::abs(expected.re)) << name;
    };
    ForEachLossyPart({"Tank", SeriesParallelLC, true, true}, [&](const std::string& name, const Section& part) {
        const Complex z = ComputeElementMatrix(part, kResonance).B;
        expect(name, {Part(SeriesResistor, 50), part, branch, Part(ShuntResistor, 100)}, {50 + z.re, z.im});
    });
    ForEachLossyPart({"Branch", ShuntSeriesLC, true, true}, [&](const std::string& name, const Section& part) {
        const Complex z = Divide({1.0, 0.0}, ComputeElementMatrix(part, kResonance).C);
        expect(name, {Part(SeriesResistor, 50), part, tank, Part(ShuntResistor, 100)}, {50 + z.re, z.im});
    });
}

// Ideal values (an infinite or zero L1 or C1) with a loss: the entry is the
// value's scale times the lossy direction w/Q + j*w (or its reciprocal), so
// an infinite entry is infinite in both parts and a zero one stays zero.
TEST(LossyLimits, IdealValuesKeepTheDirectionOfTheirLoss) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double f = 1000.0;
    const double w = f * TwoPi;
    const double c = 1e-6;
    const struct {
        const char* name;
        std::vector<Section> sections;
        Complex input_impedance;
    } cases[] = {
        // 100 + (w/Q + j*w) * inf.
        {"InfiniteSeriesL", {Part(SeriesInductor, 0, kInf, 0, kConstantQ), Part(ShuntResistor, 100)}, {kInf, kInf}},
        // 100 + 1/((w/Q + j*w) * 0): (1/Q - j) / (w * (1 + 1/Q^2)) * inf.
        {"ZeroSeriesC", {Part(SeriesCapacitor, 0, 0, 0.0, {}, kQAtResonance), Part(ShuntResistor, 100)},
         {kInf, -kInf}},
        // A short after 50 ohm.
        {"ZeroShuntL", {Part(SeriesResistor, 50), Part(ShuntInductor, 0, 0.0, 0, kQAtResonance)}, {50, 0}},
        // The tank's infinite L leaves its C: 100 - j/(w*C).
        {"TankOfInfiniteL",
         {Part(SeriesParallelLC, 0, kInf, c, kConstantQ), Part(ShuntResistor, 100)},
         {100, -1.0 / (w * c)}},
    };
    for (const auto& t : cases) {
        const Complex zin = ValuesAt(Ladder{t.sections}, f).input_impedance;
        for (const auto& [actual, expected] : {std::pair{zin.re, t.input_impedance.re},
                                               std::pair{zin.im, t.input_impedance.im}}) {
            if (std::isinf(expected)) {
                EXPECT_EQ(actual, expected) << t.name;
            } else {
                EXPECT_NEAR(actual, expected, 1e-12 * std::abs(t.input_impedance.re)) << t.name;
            }
        }
    }
}

}  // namespace
}  // namespace vesk
