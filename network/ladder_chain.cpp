/*
 * Builds the ladder's chain matrix and its derivative with respect to w, at one frequency or over
 * a sweep. A lossy ladder takes the per-frequency product and a lossless one the block product
 * from ladder_kernel.h. After each product, a NaN A is replaced by ComputeLadderA's result, so
 * that A matches that function bit for bit, its +inf rule for open or shorted sections included.
 * Each ladder function handles an empty ladder first, returning the identity with a zero
 * derivative.
 */
#include "network/ladder_chain.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "network/ladder.h"
#include "network/ladder_kernel.h"
#include "network/section_kinds.h"

namespace vesk {
namespace {

// Spelled out because ChainMatrix{} is the identity, not zero.
constexpr ChainMatrix kZeroMatrix{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};

// A NaN A is where ComputeLadderA may give +inf instead (an open or short
// section); letting it decide keeps A identical to its result.
void WithLadderA(const Ladder& ladder, double f, ChainWithDerivative& chain) {
    Complex& a = chain.value.A;
    // Only A is replaced; B, C, D and the derivative keep what the product gave.
    if (std::isnan(a.re) || std::isnan(a.im)) a = ComputeLadderA(ladder, f);
}

}  // namespace

ChainMatrix ComputeElementDerivative(const Section& section, double f) {
    ChainMatrix dm = kZeroMatrix;
    VisitSectionKind(section.kind, [&](auto row) {
        constexpr std::size_t kRow = decltype(row)::value;
        const Complex derivative = SectionEntryWithLoss<kRow>(section, OmegaAt(f)).derivative;
        (kSectionKinds[kRow].arm == Arm::kSeries ? dm.B : dm.C) = derivative;
    });
    return dm;
}

ChainWithDerivative ComputeLadderChain(const Ladder& ladder, double f) {
    if (ladder.sections.empty()) return {ChainMatrix{}, kZeroMatrix};
    ChainWithDerivative chain =
        HasLoss(ladder) ? LossyProductAt<ChainProduct>(ladder, f) : ProductAt<ChainProduct>(ladder, f);
    WithLadderA(ladder, f, chain);
    return chain;
}

void ComputeLadderChainSweep(const Ladder& ladder, std::span<const double> frequencies,
                             std::span<ChainWithDerivative> chains) {
    assert(chains.size() == frequencies.size());
    if (ladder.sections.empty()) {
        std::fill(chains.begin(), chains.end(), ChainWithDerivative{ChainMatrix{}, kZeroMatrix});
        return;
    }
    // A lossy ladder has no block path here, so each frequency goes through ComputeLadderChain,
    // which also applies the NaN rule.
    if (HasLoss(ladder)) {
        for (std::size_t b = 0; b < chains.size(); ++b) chains[b] = ComputeLadderChain(ladder, frequencies[b]);
        return;
    }
    // The callback gets each frequency's index b with its product and applies the NaN rule there.
    ProductOverBlocks<ChainProduct>(ladder, frequencies, [&](std::size_t b, const ChainWithDerivative& chain) {
        chains[b] = chain;
        WithLadderA(ladder, frequencies[b], chains[b]);
    });
}

void ComputeLadderFirstRowSweep(const Ladder& ladder, std::span<const double> frequencies,
                                std::span<FirstRowWithDerivative> rows) {
    assert(rows.size() == frequencies.size());
    if (ladder.sections.empty()) {
        // The identity's first row (A = 1, B = 0) with zero derivatives.
        std::fill(rows.begin(), rows.end(), FirstRowWithDerivative{{1.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
        return;
    }
    if (HasLoss(ladder)) {
        // The lossy entries are taken one frequency at a time, as the whole chain.
        for (std::size_t b = 0; b < rows.size(); ++b) {
            // The whole chain is built and cut down to its first rows, so the rows match
            // ComputeLadderChain exactly.
            const ChainWithDerivative chain = ComputeLadderChain(ladder, frequencies[b]);
            rows[b] = {chain.value.A, chain.value.B, chain.derivative.A, chain.derivative.B};
        }
        return;
    }
    ProductOverBlocks<FirstRowChainProduct>(ladder, frequencies, [&](std::size_t b, const FirstRowWithDerivative& row) {
        rows[b] = row;
        Complex& a = rows[b].A;
        // The same NaN rule as WithLadderA, applied to the first-row type.
        if (std::isnan(a.re) || std::isnan(a.im)) a = ComputeLadderA(ladder, frequencies[b]);
    });
}

}  // namespace vesk
