#include "network/lossless_sweep.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_kernel.h"
#include "network/ladder_quantities.h"
#include "network/ladder_sweep.h"
#include "network/section_kinds.h"
#include "network/vector_clones.h"

namespace vesk {
namespace {

constexpr std::size_t kBlock = 64;

// The first row of the product (A, B) and of its derivative (dA, dB) over a
// block of frequencies, one array per real number.
struct RowBlock {
    std::array<double, kBlock> are, aim, bre, bim, dare, daim, dbre, dbim;

    void Store(std::size_t i, const FirstRowWithDerivative& row) {
        are[i] = row.A.re, aim[i] = row.A.im, bre[i] = row.B.re, bim[i] = row.B.im;
        dare[i] = row.dA.re, daim[i] = row.dA.im, dbre[i] = row.dB.re, dbim[i] = row.dB.im;
    }
    Complex A(std::size_t i) const { return {are[i], aim[i]}; }
    Complex dA(std::size_t i) const { return {dare[i], daim[i]}; }
};

// The section 0 starts the rows, as FirstRowChainProduct::Start (kDerivative)
// or FirstRowProduct::Start forms them.
template <std::size_t kRow, bool kDerivative>
void StartBlock(RowBlock& p, const Section& section, const OmegaGrid& grid, std::size_t start, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        FirstRowWithDerivative state{};
        if constexpr (kDerivative) {
            Apply<FirstRowChainProduct, kRow, true>(state, section, grid.At(start + i));
        } else {
            FirstRow first;
            Apply<FirstRowProduct, kRow, true>(first, section, grid.At(start + i));
            state.A = first.A;
            state.B = first.B;
        }
        p.Store(i, state);
    }
}

// P = P * M for the section of row kRow, as FirstRowChainProduct::Extend
// (kDerivative) or FirstRowProduct::Extend forms it, less the products with
// the entry's zero part: x is the entry's real or imaginary part, d the
// imaginary part of its derivative.
template <std::size_t kRow, bool kDerivative>
void ExtendBlock(RowBlock& p, const Section& section, const OmegaGrid& grid, std::size_t start, std::size_t count) {
    constexpr SectionKind kKind = kSectionKinds[kRow];
    constexpr bool kImaginary = kKind.part == Part::kImaginary;
    for (std::size_t i = 0; i < count; ++i) {
        const Omega omega = grid.At(start + i);
        const Complex entry = SectionEntry<kRow>(section, omega);
        const double x = kImaginary ? entry.im : entry.re;
        const double are = p.are[i], aim = p.aim[i], bre = p.bre[i], bim = p.bim[i];
        if constexpr (kKind.arm == Arm::kSeries) {
            // B' = A*z + B; dB' = (dB + j*d*A) + dA*z.
            if constexpr (kDerivative) {
                const double d = SectionEntryDerivative<kRow>(section, omega, entry);
                const double dare = p.dare[i], daim = p.daim[i];
                p.dbre[i] = kImaginary ? (p.dbre[i] - aim * d) - daim * x : (p.dbre[i] - aim * d) + dare * x;
                p.dbim[i] = kImaginary ? (p.dbim[i] + are * d) + dare * x : (p.dbim[i] + are * d) + daim * x;
            }
            p.bre[i] = kImaginary ? bre - aim * x : are * x + bre;
            p.bim[i] = kImaginary ? are * x + bim : aim * x + bim;
        } else {
            // A' = A + B*y; dA' = (dA + j*d*B) + dB*y.
            if constexpr (kDerivative) {
                const double d = SectionEntryDerivative<kRow>(section, omega, entry);
                const double dbre = p.dbre[i], dbim = p.dbim[i];
                p.dare[i] = kImaginary ? (p.dare[i] - bim * d) - dbim * x : (p.dare[i] - bim * d) + dbre * x;
                p.daim[i] = kImaginary ? (p.daim[i] + bre * d) + dbre * x : (p.daim[i] + bre * d) + dbim * x;
            }
            p.are[i] = kImaginary ? are - bim * x : are + bre * x;
            p.aim[i] = kImaginary ? aim + bre * x : aim + bim * x;
        }
    }
}

// 1 for a finite, nonzero number, else 0, without a branch, so that a
// block's tests run side by side.
inline double Plain(double x) {
    const double magnitude = std::abs(x);
    return ((magnitude > 0.0) & (magnitude < std::numeric_limits<double>::infinity())) ? 1.0 : 0.0;
}

// 1 where GroupDelay takes its direct formula: 0, or a magnitude from
// 2^-200 to 2^200.
inline double DirectRange(double x) {
    const double magnitude = std::abs(x);
    return ((magnitude == 0.0) | ((magnitude >= 0x1p-200) & (magnitude <= 0x1p200))) ? 1.0 : 0.0;
}

// The rows of a block: its frequencies start, ..., start + count - 1.
template <bool kDerivative>
VESK_VECTOR_CLONES void RowsOfBlock(std::span<const Section> sections, const OmegaGrid& grid, std::size_t start,
                                    std::size_t count, RowBlock& p) {
    VisitSectionKind(sections[0].kind,
                     [&](auto row) { StartBlock<decltype(row)::value, kDerivative>(p, sections[0], grid, start, count); });
    for (const Section& section : sections.subspan(1)) {
        VisitSectionKind(section.kind,
                         [&](auto row) { ExtendBlock<decltype(row)::value, kDerivative>(p, section, grid, start, count); });
    }
}

// a[i] = A at point i of the block; kept[i] is 1 where every number of the
// first row is finite and nonzero, else 0. True when every point is kept.
VESK_VECTOR_CLONES bool KeepA(const RowBlock& p, std::size_t count, Complex* a, double* kept) {
    unsigned all = 1;
    for (std::size_t i = 0; i < count; ++i) {
        a[i] = p.A(i);
        kept[i] = Plain(p.are[i]) * Plain(p.aim[i]) * Plain(p.bre[i]) * Plain(p.bim[i]);
        all &= kept[i] == 1.0 ? 1u : 0u;
    }
    return all != 0;
}

// a[i] and delays[i] as GroupDelay's direct formula gives it; kept[i] is 1
// where every number of the rows is finite and nonzero and the formula is
// GroupDelay's, 2 where only the formula is not, else 0. True when every
// point is kept with the formula.
VESK_VECTOR_CLONES bool KeepADelay(const RowBlock& p, std::size_t count, Complex* a, double* delays, double* kept) {
    unsigned all = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double are = p.are[i], aim = p.aim[i], dare = p.dare[i], daim = p.daim[i];
        a[i] = {are, aim};
        delays[i] = (daim * are - dare * aim) / (are * are + aim * aim);
        const double plain = Plain(are) * Plain(aim) * Plain(p.bre[i]) * Plain(p.bim[i]) * Plain(dare) *
                             Plain(daim) * Plain(p.dbre[i]) * Plain(p.dbim[i]);
        const double direct = DirectRange(are) * DirectRange(aim) * DirectRange(dare) * DirectRange(daim);
        kept[i] = plain * (2.0 - direct);
        all &= kept[i] == 1.0 ? 1u : 0u;
    }
    return all != 0;
}

// For every block of the grid: rows(start, count, block) once the block's
// rows are formed.
template <bool kDerivative, typename Take>
void OverBlocks(const Ladder& ladder, const OmegaGrid& grid, Take&& take) {
    assert(!ladder.sections.empty() && !HasLoss(ladder));
    RowBlock block;
    for (std::size_t start = 0; start < grid.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, grid.size() - start);
        RowsOfBlock<kDerivative>(ladder.sections, grid, start, count, block);
        take(start, count, block);
    }
}

}  // namespace

OmegaGrid::OmegaGrid(std::span<const double> frequencies) : frequencies_(frequencies.begin(), frequencies.end()) {
    for (const double f : frequencies) {
        const Omega omega = OmegaAt(f);
        w_.push_back(omega.w);
        inverse_.push_back(omega.inverse);
        at_dc_.push_back(omega.at_dc ? 1 : 0);
    }
}

void LosslessLadderASweep(const Ladder& ladder, const OmegaGrid& grid, std::span<Complex> a) {
    assert(a.size() == grid.size());
    if (ladder.sections.empty() || HasLoss(ladder)) {
        ComputeLadderASweep(ladder, grid.frequencies(), a);
        return;
    }
    std::array<double, kBlock> kept;
    OverBlocks<false>(ladder, grid, [&](std::size_t start, std::size_t count, const RowBlock& block) {
        if (KeepA(block, count, &a[start], kept.data())) return;
        for (std::size_t i = 0; i < count; ++i) {
            if (kept[i] == 0.0) a[start + i] = ComputeLadderA(ladder, grid.frequencies()[start + i]);
        }
    });
}

void LosslessLadderDelaySweep(const Ladder& ladder, const OmegaGrid& grid, std::span<Complex> a,
                              std::span<double> delays) {
    assert(a.size() == grid.size() && delays.size() == grid.size());
    const auto general = [&](std::size_t b) {
        FirstRowWithDerivative row;
        ComputeLadderFirstRowSweep(ladder, grid.frequencies().subspan(b, 1), std::span(&row, 1));
        a[b] = row.A;
        delays[b] = GroupDelay(row.A, row.dA);
    };
    if (ladder.sections.empty() || HasLoss(ladder)) {
        for (std::size_t b = 0; b < grid.size(); ++b) general(b);
        return;
    }
    std::array<double, kBlock> kept;
    OverBlocks<true>(ladder, grid, [&](std::size_t start, std::size_t count, const RowBlock& block) {
        if (KeepADelay(block, count, &a[start], &delays[start], kept.data())) return;
        for (std::size_t i = 0; i < count; ++i) {
            if (kept[i] == 2.0) delays[start + i] = GroupDelay(block.A(i), block.dA(i));
            if (kept[i] == 0.0) general(start + i);
        }
    });
}

}  // namespace vesk
