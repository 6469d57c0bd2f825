// Ladders with lossy inductors and capacitors (finite Q): their entries
// against closed forms, and their derivatives d/dw against the entries
// themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/ladder_sweep.h"
#include "network/two_pi.h"
#include "section_parts.h"

namespace vesk {
namespace {

using C = std::complex<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();

C AsStd(Complex z) { return {z.re, z.im}; }

void ExpectNear(Complex actual, C expected, double relative) {
    const double tolerance = relative * std::abs(expected);
    EXPECT_NEAR(actual.re, expected.real(), tolerance);
    EXPECT_NEAR(actual.im, expected.imag(), tolerance);
}

using test_sections::Part;

constexpr double kL = 0.0128759;
constexpr double kC = 1.96726e-6;
constexpr double kLoad = 50.0;

// The loss resistance of an inductor (or conductance of a capacitor) of
// value x and loss `loss` at w: w*x/Q, or w0*x/Q fixed at the Q frequency.
double LossPart(double x, const Loss& loss, double w) {
    return (loss.at_hz > 0.0 ? loss.at_hz * TwoPi : w) * x / loss.Q;
}

// A series RLC driven into a load: series L (lossy), series C (lossy), shunt
// R. A = 1 + Z/R with Z = r + jwL + 1/(g + jwC); dA/dw = Z'/R.
struct SeriesRlcCase {
    const char* name;
    Loss inductor;
    Loss capacitor;
};

class SeriesRlcTest : public ::testing::TestWithParam<SeriesRlcCase> {};

TEST_P(SeriesRlcTest, MatchesTheClosedForm) {
    const SeriesRlcCase& c = GetParam();
    const Ladder ladder{{Part(SeriesInductor, 0, kL, 0, c.inductor), Part(SeriesCapacitor, 0, 0, kC, {}, c.capacitor),
                         Part(ShuntResistor, kLoad, 0, 0)}};
    for (const double f : {100.0, 1000.0, 1001.5, 5000.0}) {
        const double w = f * TwoPi;
        const double r = LossPart(kL, c.inductor, w);
        const double g = LossPart(kC, c.capacitor, w);
        const C zc = 1.0 / C(g, w * kC);
        const C z = C(r, w * kL) + zc;
        const double dr = c.inductor.at_hz > 0.0 ? 0.0 : kL / c.inductor.Q;
        const double dg = c.capacitor.at_hz > 0.0 ? 0.0 : kC / c.capacitor.Q;
        const C dz = C(dr, kL) - zc * zc * C(dg, kC);
        const ChainWithDerivative chain = ComputeLadderChain(ladder, f);
        ExpectNear(chain.value.A, 1.0 + z / kLoad, 1e-13);
        ExpectNear(chain.derivative.A, dz / kLoad, 1e-12);
        ExpectNear(ComputeLadderA(ladder, f), 1.0 + z / kLoad, 1e-13);
        const double delay = -std::imag(dz / kLoad / (1.0 + z / kLoad));
        EXPECT_NEAR(-GroupDelay(chain.value.A, chain.derivative.A), delay, 1e-12 * std::abs(delay)) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Losses, SeriesRlcTest,
                         ::testing::Values(SeriesRlcCase{"ConstantQ", {80.0, {}}, {500.0, {}}},
                                           SeriesRlcCase{"QAtAFrequency", {80.0, 1000.0}, {500.0, 10000.0}},
                                           SeriesRlcCase{"InductorOnly", {30.0, {}}, {}},
                                           SeriesRlcCase{"CapacitorAtAFrequency", {}, {50.0, 2000.0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// At resonance a tank with a lossy inductor is a resistance: Z = wL(Q + 1/Q)
// where Im(1/Z) = 0, close to Q*w*L.
TEST(LossyTank, PeakImpedanceIsQTimesOmegaL) {
    const double q = 50.0;
    const Section tank = Part(SeriesParallelLC, 0, kL, kC, {q, {}});
    // Where Im(1/(r + jwL)) + wC = 0 with r = wL/Q: w^2 = 1/(LC (1 + 1/Q^2)).
    const double w = 1.0 / std::sqrt(kL * kC * (1.0 + 1.0 / (q * q)));
    const Complex z = ComputeElementMatrix(tank, w / TwoPi).B;
    EXPECT_NEAR(z.re, w * kL * (q + 1.0 / q), 1e-9 * w * kL * q);
    EXPECT_NEAR(z.im, 0.0, 1e-9 * w * kL * q);
    EXPECT_NEAR(std::hypot(z.re, z.im) / (q * w * kL), 1.0, 1.0 / (q * q) * 1.01);
}

// Every lossy kind: d/dw of the entry against a central difference of the
// entry, with either loss on either part.
struct KindCase {
    ElementType kind;
    Loss inductor;
    Loss capacitor;
};

class LossyDerivativeTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LossyDerivativeTest, IsTheSlopeOfTheEntry) {
    const KindCase& c = GetParam();
    const Section s = Part(c.kind, 0, 1e-3, 1e-6, c.inductor, c.capacitor);
    for (const double f : {1000.0, 5033.0, 20000.0}) {
        const double h = f * 1e-6;
        const ChainMatrix up = ComputeElementMatrix(s, f + h);
        const ChainMatrix down = ComputeElementMatrix(s, f - h);
        const ChainMatrix d = ComputeElementDerivative(s, f);
        const bool series = c.kind == SeriesInductor || c.kind == SeriesCapacitor || c.kind == SeriesParallelLC;
        const C slope = ((series ? AsStd(up.B) - AsStd(down.B) : AsStd(up.C) - AsStd(down.C))) / (2.0 * h * TwoPi);
        ExpectNear(series ? d.B : d.C, slope, 1e-5);
        EXPECT_NE(series ? d.B.re : d.C.re, 0.0) << "the loss has no slope of its own";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LossyDerivativeTest,
    ::testing::Values(KindCase{ShuntCapacitor, {}, {40.0, {}}}, KindCase{SeriesInductor, {40.0, {}}, {}},
                      KindCase{SeriesParallelLC, {40.0, {}}, {60.0, 3000.0}},
                      KindCase{SeriesParallelLC, {40.0, 5000.0}, {}},
                      KindCase{ShuntSeriesLC, {40.0, {}}, {60.0, {}}},
                      KindCase{ShuntSeriesLC, {}, {60.0, 3000.0}}, KindCase{ShuntInductor, {40.0, {}}, {}},
                      KindCase{ShuntInductor, {40.0, 1000.0}, {}}, KindCase{SeriesCapacitor, {}, {40.0, {}}},
                      KindCase{SeriesCapacitor, {}, {40.0, 1000.0}}));

// The whole ladder's derivative is exact as well: against a central
// difference of the product.
TEST(LossyLadder, ChainDerivativeIsTheSlopeOfTheChain) {
    const Ladder ladder{{Part(SeriesResistor, 50, 0, 0), Part(ShuntCapacitor, 0, 0, 1e-6, {}, {100.0, {}}),
                         Part(SeriesParallelLC, 0, 2e-3, 1e-7, {60.0, {}}, {300.0, 8000.0}),
                         Part(ShuntSeriesLC, 0, 1e-3, 2e-7, {70.0, 1000.0}, {}),
                         Part(SeriesInductor, 0, 1e-3, 0, {40.0, {}}), Part(ShuntResistor, 50, 0, 0)}};
    const double f = 3000.0;
    const double h = 1e-3;
    const ChainWithDerivative chain = ComputeLadderChain(ladder, f);
    const ChainWithDerivative up = ComputeLadderChain(ladder, f + h);
    const ChainWithDerivative down = ComputeLadderChain(ladder, f - h);
    const auto slope = [&](auto entry) { return (AsStd(entry(up.value)) - AsStd(entry(down.value))) / (2.0 * h * TwoPi); };
    ExpectNear(chain.derivative.A, slope([](const ChainMatrix& m) { return m.A; }), 1e-6);
    ExpectNear(chain.derivative.B, slope([](const ChainMatrix& m) { return m.B; }), 1e-6);
    ExpectNear(chain.derivative.C, slope([](const ChainMatrix& m) { return m.C; }), 1e-6);
    ExpectNear(chain.derivative.D, slope([](const ChainMatrix& m) { return m.D; }), 1e-6);

    // The sweeps give what one frequency gives, bit for bit.
    const std::vector<double> frequencies{0.0, 10.0, 3000.0, 1e5};
    std::vector<Complex> a(frequencies.size());
    std::vector<ChainWithDerivative> chains(frequencies.size());
    ComputeLadderASweep(ladder, frequencies, a);
    ComputeLadderChainSweep(ladder, frequencies, chains);
    for (std::size_t b = 0; b < frequencies.size(); ++b) {
        const Complex alone = ComputeLadderA(ladder, frequencies[b]);
        EXPECT_EQ(a[b].re, alone.re);
        EXPECT_EQ(a[b].im, alone.im);
        EXPECT_EQ(chains[b].value.A.re, alone.re);
        EXPECT_EQ(chains[b].value.A.im, alone.im);
    }
}

// At 0 Hz a loss fixed at a frequency stays: a shunt inductor is its
// resistance, a series capacitor its conductance. A Q that holds at every
// frequency has no loss left there, and the section is the ideal one.
TEST(LossyLadder, ZeroHertzKeepsAFixedLoss) {
    const Section inductor = Part(ShuntInductor, 0, 1e-3, 0, {10.0, 1000.0});
    const double r = (1000.0 * TwoPi) * 1e-3 / 10.0;
    ExpectNear(ComputeElementMatrix(inductor, 0.0).C, C(1.0 / r, 0.0), 1e-15);
    const Section capacitor = Part(SeriesCapacitor, 0, 0, 1e-6, {}, {10.0, 1000.0});
    const double g = (1000.0 * TwoPi) * 1e-6 / 10.0;
    ExpectNear(ComputeElementMatrix(capacitor, 0.0).B, C(1.0 / g, 0.0), 1e-15);
    const Section constant = Part(ShuntInductor, 0, 1e-3, 0, {10.0, {}});
    const Complex ideal = ComputeElementMatrix(Part(ShuntInductor, 0, 1e-3, 0), 0.0).C;
    EXPECT_EQ(ComputeElementMatrix(constant, 0.0).C.im, ideal.im);
    const Section tank = Part(SeriesParallelLC, 0, 1e-3, 1e-6, {10.0, 1000.0}, {});
    ExpectNear(ComputeElementMatrix(tank, 0.0).B, C(r, 0.0), 1e-15);
}

// A Q on a value the kind does not use, or an infinite one, leaves the
// section lossless: the ideal kernel's results bit for bit.
TEST(LossyLadder, UnusedOrInfiniteQIsLossless) {
    const Ladder ideal{{Part(SeriesInductor, 0, 1e-3, 0), Part(ShuntCapacitor, 0, 0, 1e-6)}};
    const Ladder noted{{Part(SeriesInductor, 0, 1e-3, 0, {kInf, 1000.0}, {20.0, {}}),
                        Part(ShuntCapacitor, 0, 0, 1e-6, {20.0, {}}, {})}};
    const ChainWithDerivative a = ComputeLadderChain(ideal, 1234.0);
    const ChainWithDerivative b = ComputeLadderChain(noted, 1234.0);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

}  // namespace
}  // namespace vesk
