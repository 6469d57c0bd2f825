#include "network/lossless_sweep.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "network/ladder.h"
#include "network/ladder_kernel.h"
#include "network/ladder_sweep.h"
#include "network/section_kinds.h"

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
    FirstRowWithDerivative Load(std::size_t i) const {
        return {{are[i], aim[i]}, {bre[i], bim[i]}, {dare[i], daim[i]}, {dbre[i], dbim[i]}};
    }
};

// P = P * M for the section of row kRow, as FirstRowChainProduct::Extend
// (kDerivative) or FirstRowProduct::Extend forms it, less the products with
// the entry's zero part: x is the entry's real or imaginary part, d the
// imaginary part of its derivative.
template <std::size_t kRow, bool kDerivative>
void ExtendBlock(RowBlock& p, const Section& section, const std::array<Omega, kBlock>& omega, std::size_t count) {
    constexpr SectionKind kKind = kSectionKinds[kRow];
    constexpr bool kImaginary = kKind.part == Part::kImaginary;
    for (std::size_t i = 0; i < count; ++i) {
        const Complex entry = SectionEntry<kRow>(section, omega[i]);
        const double x = kImaginary ? entry.im : entry.re;
        const double are = p.are[i], aim = p.aim[i], bre = p.bre[i], bim = p.bim[i];
        if constexpr (kKind.arm == Arm::kSeries) {
            // B' = A*z + B; dB' = (dB + j*d*A) + dA*z.
            if constexpr (kDerivative) {
                const double d = SectionEntryDerivative<kRow>(section, omega[i], entry);
                const double dare = p.dare[i], daim = p.daim[i];
                p.dbre[i] = kImaginary ? (p.dbre[i] - aim * d) - daim * x : (p.dbre[i] - aim * d) + dare * x;
                p.dbim[i] = kImaginary ? (p.dbim[i] + are * d) + dare * x : (p.dbim[i] + are * d) + daim * x;
            }
            p.bre[i] = kImaginary ? bre - aim * x : are * x + bre;
            p.bim[i] = kImaginary ? are * x + bim : aim * x + bim;
        } else {
            // A' = A + B*y; dA' = (dA + j*d*B) + dB*y.
            if constexpr (kDerivative) {
                const double d = SectionEntryDerivative<kRow>(section, omega[i], entry);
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

// plain[i] is 1 where every number of point i's rows (of the derivative's
// too with kDerivative) is finite and nonzero, else 0.
template <bool kDerivative>
void MarkPlain(const RowBlock& p, std::size_t count, std::array<double, kBlock>& plain) {
    for (std::size_t i = 0; i < count; ++i) {
        double all = Plain(p.are[i]) * Plain(p.aim[i]) * Plain(p.bre[i]) * Plain(p.bim[i]);
        if constexpr (kDerivative) all = all * Plain(p.dare[i]) * Plain(p.daim[i]) * Plain(p.dbre[i]) * Plain(p.dbim[i]);
        plain[i] = all;
    }
}

// emit(b, row) for every frequency, row the first rows of the product
// (kDerivative: and of its derivative; else dA and dB are 0) where all its
// numbers are finite and nonzero; retake(b) for every other frequency.
template <bool kDerivative, typename Emit, typename Retake>
void LosslessRows(const Ladder& ladder, std::span<const double> frequencies, Emit&& emit, Retake&& retake) {
    const std::span<const Section> sections = ladder.sections;
    assert(!sections.empty() && !HasLoss(ladder));
    RowBlock block;
    std::array<Omega, kBlock> omega;
    std::array<double, kBlock> plain;
    for (std::size_t start = 0; start < frequencies.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, frequencies.size() - start);
        for (std::size_t i = 0; i < count; ++i) omega[i] = OmegaAt(frequencies[start + i]);
        VisitSectionKind(sections[0].kind, [&](auto row) {
            for (std::size_t i = 0; i < count; ++i) {
                FirstRowWithDerivative state{};
                if constexpr (kDerivative) {
                    Apply<FirstRowChainProduct, decltype(row)::value, true>(state, sections[0], omega[i]);
                } else {
                    FirstRow first;
                    Apply<FirstRowProduct, decltype(row)::value, true>(first, sections[0], omega[i]);
                    state.A = first.A;
                    state.B = first.B;
                }
                block.Store(i, state);
            }
        });
        for (const Section& section : sections.subspan(1)) {
            VisitSectionKind(section.kind,
                             [&](auto row) { ExtendBlock<decltype(row)::value, kDerivative>(block, section, omega, count); });
        }
        MarkPlain<kDerivative>(block, count, plain);
        for (std::size_t i = 0; i < count; ++i) {
            if (plain[i] != 0.0) {
                emit(start + i, block.Load(i));
            } else {
                retake(start + i);
            }
        }
    }
}

}  // namespace

void LosslessLadderASweep(const Ladder& ladder, std::span<const double> frequencies, std::span<Complex> a) {
    assert(a.size() == frequencies.size());
    if (ladder.sections.empty() || HasLoss(ladder)) {
        ComputeLadderASweep(ladder, frequencies, a);
        return;
    }
    LosslessRows<false>(
        ladder, frequencies, [&](std::size_t b, const FirstRowWithDerivative& row) { a[b] = row.A; },
        [&](std::size_t b) { a[b] = ComputeLadderA(ladder, frequencies[b]); });
}

void LosslessLadderFirstRowSweep(const Ladder& ladder, std::span<const double> frequencies,
                                 std::span<FirstRowWithDerivative> rows) {
    assert(rows.size() == frequencies.size());
    if (ladder.sections.empty() || HasLoss(ladder)) {
        ComputeLadderFirstRowSweep(ladder, frequencies, rows);
        return;
    }
    LosslessRows<true>(
        ladder, frequencies, [&](std::size_t b, const FirstRowWithDerivative& row) { rows[b] = row; },
        [&](std::size_t b) { ComputeLadderFirstRowSweep(ladder, frequencies.subspan(b, 1), rows.subspan(b, 1)); });
}

}  // namespace vesk
