// The lossless sweeps give the general kernel's bits (A and the group
// delay) at every frequency:
// random ladders of every type, with ordinary values (every point taken by
// the lossless products) and with extreme ones (zeros, infinities, an exact
// resonance: points taken again by the general kernel).
#include "network/lossless_sweep.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/ladder_sweep.h"
#include "random_ladders.h"
#include "records.h"

namespace vesk {
namespace {

// Up to 12 sections of every type with values from 1e-9 to 1e3, between
// resistive ends.
Ladder OrdinaryLadder(std::mt19937_64& random) {
    const auto value = [&] { return std::ldexp(static_cast<double>(random() % 1000 + 1), -static_cast<int>(random() % 40)); };
    Ladder ladder;
    ladder.sections.push_back({SeriesResistor, 50.0, 0.0, 0.0});
    const std::size_t count = random() % 12;
    for (std::size_t i = 0; i < count; ++i) {
        ladder.sections.push_back({static_cast<ElementType>(random() % 8 + 1), value(), value(), value()});
    }
    ladder.sections.push_back({ShuntResistor, 75.0, 0.0, 0.0});
    return ladder;
}

void ExpectSameSweeps(const Ladder& ladder, std::span<const double> f, int trial) {
    const OmegaGrid grid(f);
    std::vector<Complex> a(f.size());
    std::vector<Complex> lossless_a(f.size());
    ComputeLadderASweep(ladder, f, a);
    LosslessLadderASweep(ladder, grid, lossless_a);
    std::vector<FirstRowWithDerivative> rows(f.size());
    std::vector<Complex> delay_sweep_a(f.size());
    std::vector<double> lossless_delays(f.size());
    ComputeLadderFirstRowSweep(ladder, f, rows);
    LosslessLadderDelaySweep(ladder, grid, delay_sweep_a, lossless_delays);
    for (std::size_t b = 0; b < f.size(); ++b) {
        const FirstRowWithDerivative& r = rows[b];
        const double general[] = {a[b].re, a[b].im, r.A.re, r.A.im, GroupDelay(r.A, r.dA)};
        const double lossless[] = {lossless_a[b].re, lossless_a[b].im, delay_sweep_a[b].re, delay_sweep_a[b].im,
                                   lossless_delays[b]};
        for (std::size_t e = 0; e < std::size(general); ++e) {
            ASSERT_TRUE(testing::SameBits(lossless[e], general[e]))
                << "trial " << trial << " f " << f[b] << " number " << e << ": " << lossless[e] << " " << general[e];
        }
    }
}

TEST(LosslessSweeps, MatchTheGeneralKernelBitForBit) {
    std::mt19937_64 random(21);
    const std::vector<double> f = testing::TestSweep();
    for (int trial = 0; trial < 300; ++trial) {
        const std::size_t points = trial % 3 == 0 ? f.size() : random() % 140 + 1;
        const std::span<const double> sweep_f(f.data(), points);
        if (trial % 2 == 0) {
            ExpectSameSweeps(OrdinaryLadder(random), sweep_f, trial);
        } else {
            ExpectSameSweeps(testing::LadderOf(*testing::RandomLadder(random, trial)), sweep_f, trial);
        }
    }
}

}  // namespace
}  // namespace vesk
