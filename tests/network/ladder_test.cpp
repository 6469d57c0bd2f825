/*
 * Tests the ladder evaluation in four parts: each section's chain matrix against its closed form
 * for every type code 1 to 8, the ladder's A entry over frequency (including zeros, infinities and
 * NaN), the whole-sweep kernel against the single-frequency one bit for bit, and the type-code
 * check over the rows in use. Element rows are built as {type, R, L, C} and turned into ladders
 * through the test helpers MakeRecord and LadderOf. Parametrized cases carry a name so failures
 * point to the case.
 */
#include "network/ladder.h"
#include "network/ladder_sweep.h"
#include "random_ladders.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "network/two_pi.h"
#include "records.h"

namespace vesk {
namespace {

using testing::MakeRecord;

// Expected infinite entries are compared exactly, since a tolerance cannot bound an infinity.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The entry of a section's matrix that differs from the identity.
enum class Entry { B, C, None };

struct ElementCase {
    const char* name;
    CircuitElement element;
    double f;
    Entry entry;
    // The value of the one entry named by `entry`; it is ignored when `entry` is None, where B and
    // C must both be exactly zero.
    Complex expected;
    double tolerance;  // relative; 0 means exact
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.name; }

// One section, and the closed form of its matrix:
//   series arm  [1 Z; 0 1]      shunt arm  [1 0; Y 1]
class ElementMatrixTest : public ::testing::TestWithParam<ElementCase> {};

// Checks each part on its own. The tolerance is relative to the expected part, so an expected zero
// is still matched exactly. An infinite expected part is compared with EXPECT_EQ, because a
// tolerance scaled by it would be infinite.
void ExpectComplex(Complex actual, Complex expected, double tolerance) {
    for (const auto& [a, e] : {std::pair{actual.re, expected.re}, std::pair{actual.im, expected.im}}) {
        if (tolerance == 0.0 || std::isinf(e)) {
            EXPECT_EQ(a, e);
        } else {
            EXPECT_NEAR(a, e, std::abs(e) * tolerance);
        }
    }
}

// A and D must be exactly one for every section kind. Only the entry the case names may differ
// from the identity.
TEST_P(ElementMatrixTest, MatchesTheClosedForm) {
    const ElementCase& c = GetParam();
    const ChainMatrix m = ComputeElementMatrix(SectionOf(c.element), c.f);
    const Complex one{1.0, 0.0};
    const Complex zero{0.0, 0.0};
    ExpectComplex(m.A, one, 0.0);
    ExpectComplex(m.D, one, 0.0);
    ExpectComplex(m.B, c.entry == Entry::B ? c.expected : zero, c.tolerance);
    ExpectComplex(m.C, c.entry == Entry::C ? c.expected : zero, c.tolerance);
}

// The angular frequency at 1 kHz, 2π·1000 ≈ 6283.19 rad/s, which the closed forms below are
// written in.
constexpr double kW1k = 1000.0 * TwoPi;

// Worked values: a 50 ohm shunt gives C = 1/50 = 0.02. A 1 µF shunt capacitor gives C =
// j·6283.19e-6 ≈ j0.00628. The 1 mH / 1 µF series tank gives B = jωL/(1 − ω²LC) = j6.283/0.9605 ≈
// j6.54. At 0 Hz (and at −0.0) the tank and capacitor entries vanish, while a shunt inductor or
// series capacitor gives the finite −1e50. A zero value at 1 kHz gives −infinity instead.
INSTANTIATE_TEST_SUITE_P(
    Sections, ElementMatrixTest,
    ::testing::Values(
        ElementCase{"ShuntResistor", {1, 50.0, 0, 0}, 1000.0, Entry::C, {0.02, 0.0}, 0.0},
        ElementCase{"ShuntResistorZero", {1, 0.0, 0, 0}, 1000.0, Entry::C, {kInf, 0.0}, 0.0},
        ElementCase{"SeriesResistor", {2, 50.0, 0, 0}, 0.0, Entry::B, {50.0, 0.0}, 0.0},
        ElementCase{"ShuntCapacitor", {3, 0, 0, 1e-6}, 1000.0, Entry::C, {0.0, kW1k * 1e-6}, 0.0},
        ElementCase{"ShuntCapacitorAtDc", {3, 0, 0, 1e-6}, 0.0, Entry::None, {}, 0.0},
        ElementCase{"SeriesInductor", {4, 0, 1e-3, 0}, 1000.0, Entry::B, {0.0, kW1k * 1e-3}, 0.0},
        ElementCase{"SeriesInductorNegativeF", {4, 0, 1e-3, 0}, -1000.0, Entry::B, {0.0, -kW1k * 1e-3}, 0.0},
        ElementCase{"SeriesTank", {5, 0, 1e-3, 1e-6}, 1000.0, Entry::B,
                    {0.0, kW1k * 1e-3 / (1.0 - kW1k * kW1k * 1e-9)}, 1e-14},
        ElementCase{"SeriesTankWithoutC", {5, 0, 1e-3, 0.0}, 1000.0, Entry::B, {0.0, 6.283185307178}, 1e-15},
        ElementCase{"SeriesTankWithoutL", {5, 0, 0.0, 1e-6}, 1000.0, Entry::None, {}, 0.0},
        ElementCase{"SeriesTankAtDc", {5, 0, 1e-3, 1e-6}, 0.0, Entry::None, {}, 0.0},
        ElementCase{"SeriesTankAtNegativeZero", {5, 0, 1e-3, 1e-6}, -0.0, Entry::None, {}, 0.0},
        ElementCase{"ShuntBranch", {6, 0, 1e-3, 1e-6}, 1000.0, Entry::C,
                    {0.0, kW1k * 1e-6 / (1.0 - kW1k * kW1k * 1e-9)}, 1e-14},
        ElementCase{"ShuntBranchWithoutL", {6, 0, 0.0, 1e-6}, 1000.0, Entry::C, {0.0, kW1k * 1e-6}, 1e-15},
        ElementCase{"ShuntBranchAtDc", {6, 0, 1e-3, 1e-6}, 0.0, Entry::None, {}, 0.0},
        ElementCase{"ShuntInductor", {7, 0, 1e-3, 0}, 1000.0, Entry::C, {0.0, -1.0 / (kW1k * 1e-3)}, 0.0},
        ElementCase{"ShuntInductorAtDc", {7, 0, 1e-3, 0}, 0.0, Entry::C, {0.0, -1e50}, 0.0},
        ElementCase{"ShuntInductorZero", {7, 0, 0.0, 0}, 1000.0, Entry::C, {0.0, -kInf}, 0.0},
        ElementCase{"SeriesCapacitor", {8, 0, 0, 1e-6}, 1000.0, Entry::B, {0.0, -1.0 / (kW1k * 1e-6)}, 0.0},
        ElementCase{"SeriesCapacitorAtDc", {8, 0, 0, 0.0}, 0.0, Entry::B, {0.0, -1e50}, 0.0},
        ElementCase{"SeriesCapacitorZero", {8, 0, 0, 0.0}, 1000.0, Entry::B, {0.0, -kInf}, 0.0}),
    [](const auto& test) { return std::string(test.param.name); });

// Exact resonance puts a pole in the tank's impedance and in the branch's admittance, and both are
// expected as −infinity rather than a huge finite number.
TEST(ElementMatrix, ExactResonanceGivesMinusInfinity) {
    // L1*w*C1 == 1/w exactly for these values at f = 1 Hz.
    const double w = 1.0 * TwoPi;
    const CircuitElement tank{5, 0.0, 1.0, 1.0 / w / w};
    // The pole is only reached when this difference rounds to exactly zero, so the test skips
    // instead of failing when the machine's rounding leaves a remainder.
    const double d = ((tank.L1 * w) * tank.C1) - (1.0 / w);
    if (d != 0.0) GTEST_SKIP() << "the chosen values do not resonate exactly on this machine";
    EXPECT_EQ(ComputeElementMatrix(SectionOf(tank), 1.0).B.im, -kInf);
    EXPECT_EQ(ComputeElementMatrix(SectionOf(CircuitElement{6, 0.0, 1.0 / w / w, 1.0}), 1.0).C.im, -kInf);
}

// Series 50 ohm then shunt 50 ohm: A = 1 + Z·Y = 1 + 50·0.02 = 2, with no frequency dependence
// because both arms are resistive.
TEST(LadderA, ResistiveDividerIsTwoAtEveryFrequency) {
    const auto r = MakeRecord({{2, 50.0, 0, 0}, {1, 50.0, 0, 0}});
    for (double f : {0.0, 10.0, 1e3, 1e9}) {
        const Complex a = ComputeLadderA(testing::LadderOf(*r), f);
        EXPECT_EQ(a.re, 2.0);
        EXPECT_EQ(a.im, 0.0);
    }
}

// A = 1 − ω²LC. At 1 kHz ω²LC ≈ 0.0395, giving about 0.9605; at 10 kHz it is 100 times larger,
// giving about −2.948.
TEST(LadderA, SeriesLThenShuntCIsOneMinusOmegaSquaredLC) {
    const auto r = MakeRecord({{4, 0, 1e-3, 0}, {3, 0, 0, 1e-6}});
    struct Point {
        double f;
        double approx;
    };
    for (const Point p : {Point{0.0, 1.0}, Point{1000.0, 0.9605}, Point{10000.0, -2.948}}) {
        const Complex a = ComputeLadderA(testing::LadderOf(*r), p.f);
        const double w = p.f * TwoPi;
        // Exact equality also pins the rounding of (ωL)(ωC) grouped as written.
        EXPECT_EQ(a.re, 1.0 - (w * 1e-3) * (w * 1e-6)) << "f = " << p.f;
        EXPECT_NEAR(a.re, p.approx, 1e-3);
        EXPECT_EQ(a.im, 0.0);
    }
}

// An input shunt section [1 0; Y 1] multiplies the rest's first row by [1 0], so Y reaches only C
// and D. The series inductor that follows keeps A = 1.
TEST(LadderA, ShuntElementAtTheInputDoesNotEnterA) {
    const auto r = MakeRecord({{3, 0, 0, 1e-6}, {4, 0, 1e-3, 0}});
    const Complex a = ComputeLadderA(testing::LadderOf(*r), 10000.0);
    EXPECT_EQ(a.re, 1.0);
    EXPECT_EQ(a.im, 0.0);
}

// A lone series section has A = 1, and an empty ladder leaves A at the identity's 1.
TEST(LadderA, OneSectionOrNoneIsOne) {
    const auto one = MakeRecord({{8, 0, 0, 1e-6}});
    EXPECT_EQ(ComputeLadderA(testing::LadderOf(*one), 123.0).re, 1.0);
    // An empty ladder evaluates no row, so an unfilled row 0 is no error.
    const auto none = MakeRecord({});
    EXPECT_FALSE(FindTypeError(testing::LadderOf(*none)));
    const Complex a = ComputeLadderA(testing::LadderOf(*none), 50.0);
    EXPECT_EQ(a.re, 1.0);
    EXPECT_EQ(a.im, 0.0);
}

// Series 50 ohm into a 0 ohm shunt makes Y infinite, so A = 1 + 50·inf = +inf. A NaN frequency
// must come out as NaN, not as a number.
TEST(LadderA, InfinitiesAndNanTravelOn) {
    // A shunt resistor of 0 ohm after a series resistor shorts the output.
    const auto r = MakeRecord({{2, 50.0, 0, 0}, {1, 0.0, 0, 0}});
    EXPECT_EQ(ComputeLadderA(testing::LadderOf(*r), 1.0).re, kInf);
    const auto nan = MakeRecord({{4, 0, 1e-3, 0}, {3, 0, 0, 1e-6}});
    EXPECT_TRUE(std::isnan(ComputeLadderA(testing::LadderOf(*nan), std::nan("")).re));
}

// Where a section's impedance or admittance is infinite, the product alone
// gives 0 * inf = NaN; A is infinite there instead. Where the product is
// finite (an open or short that the output-open ratio never sees) it stays.
TEST(LadderA, OpenOrShortSectionsGiveAnInfiniteANotNan) {
    const double w = 1.0 * TwoPi;
    const double C1 = 1.0 / w / w;
    // C1 = 1/ω² makes the 1 H tank and branch resonate at 1 Hz only if this rounds to zero, as
    // above.
    if (((1.0 * w) * C1) - (1.0 / w) != 0.0) GTEST_SKIP() << "the chosen values do not resonate exactly";
    // Cases with an expected A of 2 hold an infinite entry that A never sees. A leading shunt does
    // not enter A (as shown above), and a trailing series arm's B is multiplied by the zero of the
    // first row's [1 0].
    const struct {
        const char* name;
        std::vector<CircuitElement> rows;
        double re;
    } cases[] = {
        {"series tank at resonance", {{2, 600, 0, 0}, {5, 0, 1.0, C1}, {1, 600, 0, 0}}, kInf},
        {"shunt branch at resonance", {{2, 600, 0, 0}, {6, 0, C1, 1.0}, {2, 600, 0, 0}, {1, 600, 0, 0}}, kInf},
        {"infinite series resistor", {{2, 50, 0, 0}, {2, kInf, 0, 0}, {1, 50, 0, 0}}, kInf},
        {"infinite shunt capacitor", {{2, 50, 0, 0}, {3, 0, 0, kInf}, {2, 50, 0, 0}, {1, 50, 0, 0}}, kInf},
        {"shorted input: the source drives it", {{1, 0, 0, 0}, {2, 50, 0, 0}, {1, 50, 0, 0}}, 2.0},
        {"open last series arm carries no current", {{2, 50, 0, 0}, {1, 50, 0, 0}, {5, 0, 1.0, C1}}, 2.0},
    };
    for (const auto& c : cases) {
        const auto record = MakeRecord(c.rows);
        const Complex a = ComputeLadderA(testing::LadderOf(*record), 1.0);
        EXPECT_EQ(a.re, c.re) << c.name;
    }
}

// The whole-sweep evaluation must give ComputeLadderA's bits at every
// frequency: random ladders of every type with ordinary and extreme values,
// over sweeps that include 0 Hz, negative and huge frequencies and an exact
// resonance.
TEST(LadderASweep, MatchesComputeLadderABitForBit) {
    // A fixed seed makes every trial's ladder reproducible from its trial number.
    std::mt19937_64 random(11);
    const std::vector<double> f = testing::TestSweep();
    for (int trial = 0; trial < 200; ++trial) {
        const auto record = testing::RandomLadder(random, trial);
        std::vector<Complex> sweep(f.size());
        ComputeLadderASweep(testing::LadderOf(*record), f, sweep);
        for (std::size_t b = 0; b < f.size(); ++b) {
            const Complex one = ComputeLadderA(testing::LadderOf(*record), f[b]);
            // ASSERT stops at the first mismatch, so one bad ladder reports one line instead of a
            // whole sweep's worth.
            ASSERT_TRUE(testing::SameBits(sweep[b].re, one.re)) << trial << " f " << f[b] << ": " << sweep[b].re << " " << one.re;
            ASSERT_TRUE(testing::SameBits(sweep[b].im, one.im)) << trial << " f " << f[b] << ": " << sweep[b].im << " " << one.im;
        }
    }
}

// `types` fills the first rows, `count` becomes element_count, and `index`/`type` are the reported
// row and its code when `expect_error` is set.
struct TypeErrorCase {
    const char* name;
    std::vector<int> types;
    int count;
    bool expect_error;
    int index;
    int type;
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const TypeErrorCase& c, std::ostream* os) { *os << c.name; }

class TypeErrorTest : public ::testing::TestWithParam<TypeErrorCase> {};

TEST_P(TypeErrorTest, ReportsTheFirstBadRowInUse) {
    const TypeErrorCase& c = GetParam();
    auto record = std::make_unique<CircuitDescription>();
    int i = 0;
    // Rows past `types` keep the default-constructed record's values, so only the listed codes
    // matter.
    for (int type : c.types) record->elements[static_cast<std::size_t>(i++)].type = type;
    record->element_count = c.count;
    const auto error = FindTypeError(testing::LadderOf(*record));
    ASSERT_EQ(error.has_value(), c.expect_error);
    // Without an error there is no index or type to check.
    if (!error) return;
    EXPECT_EQ(error->index, c.index);
    EXPECT_EQ(error->type, c.type);
}

// Valid codes are 1 through 8. "NineSecond" also has −1 at row 2, but row 1 must be reported, the
// first bad row. "BadRowBeyondCount" shows that rows past element_count are not checked.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypeErrorTest,
    ::testing::Values(TypeErrorCase{"AllValid", {1, 2, 3, 4, 5, 6, 7, 8}, 8, false, 0, 0},
                      TypeErrorCase{"ZeroFirst", {0, 2}, 2, true, 0, 0},
                      TypeErrorCase{"NineSecond", {2, 9, -1}, 3, true, 1, 9},
                      TypeErrorCase{"Negative", {2, 3, -1}, 3, true, 2, -1},
                      TypeErrorCase{"BadRowBeyondCount", {2, 1, 0}, 2, false, 0, 0},
                      TypeErrorCase{"EmptyLadderWithUnfilledRow", {0}, 0, false, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
