#include "network/ladder_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "network/element_type.h"
#include "network/ladder.h"
#include "network/two_pi.h"
#include "random_ladders.h"
#include "records.h"

namespace vesk {
namespace {

using testing::MakeRecord;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kW1k = 1000.0 * TwoPi;

// ---- Derivative of one section ---------------------------------------------

struct DerivativeCase {
    const char* name;
    CircuitElement element;
    double f;
    bool series;      // the derivative is in B (else in C)
    double expected;  // its imaginary part, from the closed form of d/dw
};

void PrintTo(const DerivativeCase& c, std::ostream* os) { *os << c.name; }

class ElementDerivativeTest : public ::testing::TestWithParam<DerivativeCase> {};

// Closed forms of d/dw:
//   w L / (1 - w^2 L C)  ->  L (1 + w^2 L C) / (1 - w^2 L C)^2
//   -1 / (w L)           ->  1 / (w^2 L)
double TankSlope(double x, double y, double w) {
    const double u = w * w * x * y;
    return x * (1.0 + u) / ((1.0 - u) * (1.0 - u));
}

TEST_P(ElementDerivativeTest, MatchesTheClosedForm) {
    const DerivativeCase& c = GetParam();
    const ChainMatrix d = ComputeElementDerivative(SectionOf(c.element), c.f);
    for (const Complex zero : {d.A, d.D, c.series ? d.C : d.B}) {
        EXPECT_EQ(zero.re, 0.0);
        EXPECT_EQ(zero.im, 0.0);
    }
    const Complex entry = c.series ? d.B : d.C;
    EXPECT_EQ(entry.re, 0.0);
    if (std::isinf(c.expected) || c.expected == 0.0) {
        EXPECT_EQ(entry.im, c.expected);
    } else {
        EXPECT_NEAR(entry.im, c.expected, std::abs(c.expected) * 1e-13);
    }
}

// The derivative as the central difference of the section's own matrix.
TEST_P(ElementDerivativeTest, MatchesTheSlopeOfTheMatrix) {
    const DerivativeCase& c = GetParam();
    if (c.f == 0.0 || !std::isfinite(c.expected)) return;  // no slope: a fixed matrix, or an infinite one
    const double h = std::abs(c.f) * 1e-5;
    const ChainMatrix up = ComputeElementMatrix(SectionOf(c.element), c.f + h);
    const ChainMatrix down = ComputeElementMatrix(SectionOf(c.element), c.f - h);
    const double slope =
        c.series ? (up.B.im - down.B.im) / (2.0 * h * TwoPi) : (up.C.im - down.C.im) / (2.0 * h * TwoPi);
    const ChainMatrix d = ComputeElementDerivative(SectionOf(c.element), c.f);
    EXPECT_NEAR((c.series ? d.B : d.C).im, slope, std::abs(slope) * 1e-8 + 1e-300);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ElementDerivativeTest,
    ::testing::Values(
        DerivativeCase{"ShuntResistor", {ShuntResistor, 50.0, 0, 0}, 1000.0, false, 0.0},
        DerivativeCase{"SeriesResistor", {SeriesResistor, 50.0, 0, 0}, 1000.0, true, 0.0},
        DerivativeCase{"ShuntCapacitor", {ShuntCapacitor, 0, 0, 1e-6}, 1000.0, false, 1e-6},
        DerivativeCase{"ShuntCapacitorAtDc", {ShuntCapacitor, 0, 0, 1e-6}, 0.0, false, 1e-6},
        DerivativeCase{"SeriesInductor", {SeriesInductor, 0, 1e-3, 0}, 1000.0, true, 1e-3},
        DerivativeCase{"SeriesInductorNegativeF", {SeriesInductor, 0, 1e-3, 0}, -1000.0, true, 1e-3},
        DerivativeCase{
            "SeriesTankBelowResonance", {SeriesParallelLC, 0, 1e-3, 1e-6}, 1000.0, true, TankSlope(1e-3, 1e-6, kW1k)},
        DerivativeCase{"SeriesTankAboveResonance",
                       {SeriesParallelLC, 0, 1e-3, 1e-6},
                       20000.0,
                       true,
                       TankSlope(1e-3, 1e-6, 20000.0 * TwoPi)},
        DerivativeCase{
            "SeriesTankNegativeF", {SeriesParallelLC, 0, 1e-3, 1e-6}, -1000.0, true, TankSlope(1e-3, 1e-6, -kW1k)},
        DerivativeCase{"SeriesTankWithoutC", {SeriesParallelLC, 0, 1e-3, 0.0}, 1000.0, true, 1e-3},
        DerivativeCase{"SeriesTankWithoutL", {SeriesParallelLC, 0, 0.0, 1e-6}, 1000.0, true, 0.0},
        DerivativeCase{"SeriesTankAtDc", {SeriesParallelLC, 0, 1e-3, 1e-6}, 0.0, true, 0.0},
        DerivativeCase{"SeriesTankAtNegativeZero", {SeriesParallelLC, 0, 1e-3, 1e-6}, -0.0, true, 0.0},
        DerivativeCase{
            "ShuntBranch", {ShuntSeriesLC, 0, 2e-3, 0.5e-6}, 3000.0, false, TankSlope(0.5e-6, 2e-3, 3000.0 * TwoPi)},
        DerivativeCase{"ShuntBranchWithoutL", {ShuntSeriesLC, 0, 0.0, 1e-6}, 1000.0, false, 1e-6},
        DerivativeCase{"ShuntBranchAtDc", {ShuntSeriesLC, 0, 2e-3, 0.5e-6}, 0.0, false, 0.0},
        DerivativeCase{"ShuntInductor", {ShuntInductor, 0, 1e-3, 0}, 1000.0, false, 1.0 / (kW1k * kW1k * 1e-3)},
        DerivativeCase{"ShuntInductorAtDc", {ShuntInductor, 0, 1e-3, 0}, 0.0, false, 0.0},
        DerivativeCase{"ShuntInductorZero", {ShuntInductor, 0, 0.0, 0}, 1000.0, false, kInf},
        DerivativeCase{"SeriesCapacitor", {SeriesCapacitor, 0, 0, 1e-6}, 1000.0, true, 1.0 / (kW1k * kW1k * 1e-6)},
        DerivativeCase{
            "SeriesCapacitorNegativeF", {SeriesCapacitor, 0, 0, 1e-6}, -1000.0, true, 1.0 / (kW1k * kW1k * 1e-6)},
        DerivativeCase{"SeriesCapacitorAtDc", {SeriesCapacitor, 0, 0, 1e-6}, 0.0, true, 0.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ElementDerivative, ExactResonanceIsInfinite) {
    // L1*w*C1 == 1/w exactly for these values at f = 1 Hz.
    const double w = 1.0 * TwoPi;
    const CircuitElement tank{SeriesParallelLC, 0.0, 1.0, 1.0 / w / w};
    if (((tank.L1 * w) * tank.C1) - (1.0 / w) != 0.0) GTEST_SKIP() << "no exact resonance on this machine";
    EXPECT_EQ(ComputeElementDerivative(SectionOf(tank), 1.0).B.im, kInf);
}

// ---- The whole ladder ------------------------------------------------------

// Every section type, between a series and a shunt resistor.
std::vector<CircuitElement> EverySection() {
    return {{SeriesResistor, 50.0, 0, 0},      {SeriesInductor, 0, 1e-3, 0},     {ShuntCapacitor, 0, 0, 1e-6},
            {SeriesParallelLC, 0, 1e-3, 1e-6}, {ShuntSeriesLC, 0, 2e-3, 0.5e-6}, {ShuntInductor, 0, 10e-3, 0},
            {SeriesCapacitor, 0, 0, 10e-6},    {ShuntResistor, 1000.0, 0, 0}};
}

// MAX_ELEMENTS sections cycling through the types: A grows far beyond
// 1e300 in the stop bands and becomes infinite or NaN.
std::vector<CircuitElement> LongCycle() {
    std::vector<CircuitElement> rows;
    for (int i = 0; i < MAX_ELEMENTS; ++i) rows.push_back({i % 8 + 1, 50.0, 1e-3, 1e-6});
    return rows;
}

struct LadderCase {
    const char* name;
    std::vector<CircuitElement> rows;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class LadderChainTest : public ::testing::TestWithParam<LadderCase> {};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST_P(LadderChainTest, AIsLadderABitForBit) {
    const auto record = MakeRecord(GetParam().rows);
    std::vector<double> frequencies{0.0, -0.0, -1000.0, 1.0, std::nan(""), kInf, 1.0 / std::sqrt(1e-9) / TwoPi};
    for (int b = 0; b <= 1000; ++b) frequencies.push_back(20.0 * b + 10.0);
    for (const double f : frequencies) {
        const Complex expected = ComputeLadderA(testing::LadderOf(*record), f);
        const Complex a = ComputeLadderChain(testing::LadderOf(*record), f).value.A;
        EXPECT_EQ(Bits(a.re), Bits(expected.re)) << "f = " << f << ": " << a.re << " vs " << expected.re;
        EXPECT_EQ(Bits(a.im), Bits(expected.im)) << "f = " << f << ": " << a.im << " vs " << expected.im;
    }
}

// Central difference of the ladder's matrix in w, with the step h (Hz).
ChainMatrix CentralDifference(const CircuitDescription& record, double f, double h) {
    const ChainMatrix up = ComputeLadderChain(testing::LadderOf(record), f + h).value;
    const ChainMatrix down = ComputeLadderChain(testing::LadderOf(record), f - h).value;
    const double dw = 2.0 * h * TwoPi;
    auto slope = [dw](Complex u, Complex d) { return Complex{(u.re - d.re) / dw, (u.im - d.im) / dw}; };
    return {slope(up.A, down.A), slope(up.B, down.B), slope(up.C, down.C), slope(up.D, down.D)};
}

// The derivative of every entry against the slope of the matrix itself
// (central differences with steps h and h/2, extrapolated), wherever the
// matrix is finite.
TEST_P(LadderChainTest, DerivativeIsTheSlopeOfTheMatrix) {
    const auto record = MakeRecord(GetParam().rows);
    for (const double f : {10.0, 333.0, 1000.0, 4000.0, 7777.0, 15000.0}) {
        const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), f);
        const double h = f * 1e-5;
        const ChainMatrix coarse = CentralDifference(*record, f, h);
        const ChainMatrix fine = CentralDifference(*record, f, h / 2.0);
        const Complex ChainMatrix::*entries[] = {&ChainMatrix::A, &ChainMatrix::B, &ChainMatrix::C, &ChainMatrix::D};
        for (const auto entry : entries) {
            const Complex exact = chain.derivative.*entry;
            const Complex slope{(4.0 * (fine.*entry).re - (coarse.*entry).re) / 3.0,
                                (4.0 * (fine.*entry).im - (coarse.*entry).im) / 3.0};
            // The slope is good to about 1e-8 of the larger of the
            // derivative and the entry's own size over w.
            const double scale = std::max(std::hypot(exact.re, exact.im),
                                          std::hypot((chain.value.*entry).re, (chain.value.*entry).im) / (f * TwoPi));
            if (!std::isfinite(scale) || scale > 1e250) continue;
            EXPECT_NEAR(exact.re, slope.re, scale * 1e-8) << "f = " << f;
            EXPECT_NEAR(exact.im, slope.im, scale * 1e-8) << "f = " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, LadderChainTest,
    ::testing::Values(LadderCase{"EverySection", EverySection()}, LadderCase{"LongCycle", LongCycle()},
                      LadderCase{"OneSection", {{SeriesInductor, 0, 1e-3, 0}}},
                      // A shunt resistor of 0 ohm shorts the output: A is +inf.
                      LadderCase{"ShortedOutput", {{SeriesResistor, 50.0, 0, 0}, {ShuntResistor, 0.0, 0, 0}}},
                      // An open series arm followed by another series section:
                      // the full product gives 0 * inf = NaN in A, which
                      // becomes +inf; a product that skipped the entries
                      // known to be 0 and 1 would keep A = 1.
                      LadderCase{"OpenSeriesArm", {{SeriesCapacitor, 0, 0, 0.0}, {SeriesResistor, 50.0, 0, 0}}},
                      LadderCase{"Empty", {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LadderChain, IsTheProductOfTheSectionsWithItsDerivative) {
    // Series L then shunt C: [1 - w^2 L C, j w L; j w C, 1], derivative
    // [-2 w L C, j L; j C, 0].
    const auto record = MakeRecord({{SeriesInductor, 0, 1e-3, 0}, {ShuntCapacitor, 0, 0, 1e-6}});
    const double w = 1000.0 * TwoPi;
    const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), 1000.0);
    EXPECT_EQ(chain.value.A.re, 1.0 - (w * 1e-3) * (w * 1e-6));
    EXPECT_EQ(chain.value.B.im, w * 1e-3);
    EXPECT_EQ(chain.value.C.im, w * 1e-6);
    EXPECT_EQ(chain.value.D.re, 1.0);
    EXPECT_DOUBLE_EQ(chain.derivative.A.re, -2.0 * w * 1e-9);
    EXPECT_EQ(chain.derivative.A.im, 0.0);
    EXPECT_DOUBLE_EQ(chain.derivative.B.im, 1e-3);
    EXPECT_DOUBLE_EQ(chain.derivative.C.im, 1e-6);
    EXPECT_EQ(chain.derivative.D.re, 0.0);
    EXPECT_EQ(chain.derivative.D.im, 0.0);
}

TEST(LadderChain, EmptyLadderIsTheIdentityWithZeroDerivative) {
    const auto record = MakeRecord({});
    const ChainWithDerivative chain = ComputeLadderChain(testing::LadderOf(*record), 50.0);
    EXPECT_EQ(chain.value.A.re, 1.0);
    EXPECT_EQ(chain.value.D.re, 1.0);
    EXPECT_EQ(chain.value.B.re, 0.0);
    EXPECT_EQ(chain.derivative.A.re, 0.0);
    EXPECT_EQ(chain.derivative.D.re, 0.0);
}

// The whole-sweep evaluation gives ComputeLadderChain's bits at every
// frequency, every entry of the matrix and of its derivative: random ladders
// of every type with ordinary and extreme values, over sweeps that include
// 0 Hz, negative, huge and infinite frequencies and an exact resonance, and
// sweeps shorter and longer than the blocks it works in.
TEST(LadderChainSweep, MatchesComputeLadderChainBitForBit) {
    std::mt19937_64 random(12);
    const std::vector<double> f = testing::TestSweep();
    const auto entries = [](const ChainWithDerivative& c) {
        const ChainMatrix& v = c.value;
        const ChainMatrix& d = c.derivative;
        return std::vector<double>{v.A.re, v.A.im, v.B.re, v.B.im, v.C.re, v.C.im, v.D.re, v.D.im,
                                   d.A.re, d.A.im, d.B.re, d.B.im, d.C.re, d.C.im, d.D.re, d.D.im};
    };
    for (int trial = 0; trial < 200; ++trial) {
        const auto record = testing::RandomLadder(random, trial);
        const std::size_t points = trial % 3 == 0 ? f.size() : random() % 70 + 1;
        const std::span<const double> sweep_f(f.data(), points);
        std::vector<ChainWithDerivative> sweep(points);
        ComputeLadderChainSweep(testing::LadderOf(*record), sweep_f, sweep);
        for (std::size_t b = 0; b < points; ++b) {
            const std::vector<double> one = entries(ComputeLadderChain(testing::LadderOf(*record), f[b]));
            const std::vector<double> swept = entries(sweep[b]);
            for (std::size_t e = 0; e < one.size(); ++e) {
                ASSERT_TRUE(testing::SameBits(swept[e], one[e]))
                    << "trial " << trial << " f " << f[b] << " entry " << e << ": " << swept[e] << " " << one[e];
            }
        }
    }
}

// The first rows, with their derivative, are those of the whole chain bit
// for bit, on the same random ladders and sweeps.
TEST(LadderFirstRowSweep, MatchesTheChainsFirstRowsBitForBit) {
    std::mt19937_64 random(13);
    const std::vector<double> f = testing::TestSweep();
    for (int trial = 0; trial < 200; ++trial) {
        const auto record = testing::RandomLadder(random, trial);
        const Ladder ladder = testing::LadderOf(*record);
        const std::size_t points = trial % 3 == 0 ? f.size() : random() % 70 + 1;
        const std::span<const double> sweep_f(f.data(), points);
        std::vector<ChainWithDerivative> chains(points);
        std::vector<FirstRowWithDerivative> rows(points);
        ComputeLadderChainSweep(ladder, sweep_f, chains);
        ComputeLadderFirstRowSweep(ladder, sweep_f, rows);
        for (std::size_t b = 0; b < points; ++b) {
            const ChainWithDerivative& c = chains[b];
            const FirstRowWithDerivative& r = rows[b];
            const double chain_row[] = {c.value.A.re, c.value.A.im, c.value.B.re, c.value.B.im,
                                        c.derivative.A.re, c.derivative.A.im, c.derivative.B.re, c.derivative.B.im};
            const double first_row[] = {r.A.re, r.A.im, r.B.re, r.B.im, r.dA.re, r.dA.im, r.dB.re, r.dB.im};
            for (std::size_t e = 0; e < std::size(first_row); ++e) {
                ASSERT_TRUE(testing::SameBits(first_row[e], chain_row[e]))
                    << "trial " << trial << " f " << f[b] << " entry " << e << ": " << first_row[e] << " "
                    << chain_row[e];
            }
        }
    }
}

}  // namespace
}  // namespace vesk
