// The ladder's chain product, the one way every evaluation forms it: the
// sections taken one after the other over a block of frequencies, each
// section's entry from the table of section_kinds.h. Within a section the
// kind is a constant, so the compiler runs the block's frequencies side by
// side; every frequency sees the same operations as alone. A point
// evaluation is a block of one.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>

#include "network/complex.h"
#include "network/ladder_model.h"
#include "network/section_kinds.h"

namespace vesk {

// The product's first row (A and B) for a block of frequencies: all that A
// needs, since the first row of a product depends on the first row of the
// left factor only. One array per real number, as vector units want them.
class FirstRowBlock {
public:
    static constexpr std::size_t kSize = 128;  // small enough for the first-level cache
    static constexpr bool kWithDerivative = false;
    static constexpr bool kEntriesFirst = false;

    template <Arm kArm>
    void Start(std::size_t i, Complex entry, double /*derivative*/) {
        const ChainMatrix m = SectionMatrix<kArm>(entry);
        a_re_[i] = m.A.re, a_im_[i] = m.A.im, b_re_[i] = m.B.re, b_im_[i] = m.B.im;
    }

    // P = P * M: A and B as SumOfProducts forms them, term by term from the left.
    template <Arm kArm>
    void Extend(std::size_t i, Complex entry, double /*derivative*/) {
        const ChainMatrix m = SectionMatrix<kArm>(entry);
        const double a_re = a_re_[i], a_im = a_im_[i], b_re = b_re_[i], b_im = b_im_[i];
        a_re_[i] = a_re * m.A.re - a_im * m.A.im + b_re * m.C.re - b_im * m.C.im;
        a_im_[i] = a_re * m.A.im + a_im * m.A.re + b_re * m.C.im + b_im * m.C.re;
        b_re_[i] = a_re * m.B.re - a_im * m.B.im + b_re * m.D.re - b_im * m.D.im;
        b_im_[i] = a_re * m.B.im + a_im * m.B.re + b_re * m.D.im + b_im * m.D.re;
    }

    Complex A(std::size_t i) const { return {a_re_[i], a_im_[i]}; }

private:
    std::array<double, kSize> a_re_, a_im_, b_re_, b_im_;
};

// The whole product and its derivative with respect to w for a block of
// frequencies, the derivative by the product rule d(P*M) = dP*M + P*dM.
class ChainBlock {
public:
    static constexpr std::size_t kSize = 64;
    static constexpr bool kWithDerivative = true;
    static constexpr bool kEntriesFirst = true;

    ChainMatrix Value(std::size_t i) const { return Load(value_, i); }
    ChainMatrix Derivative(std::size_t i) const { return Load(derivative_, i); }

    template <Arm kArm>
    void Start(std::size_t i, Complex entry, double derivative) {
        ChainMatrix dm{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
        (kArm == Arm::kSeries ? dm.B : dm.C).im = derivative;
        Set(i, SectionMatrix<kArm>(entry), dm);
    }

    template <Arm kArm>
    void Extend(std::size_t i, Complex entry, double derivative) {
        const ChainMatrix p = Value(i);
        ChainMatrix dp = Derivative(i);
        if constexpr (kArm == Arm::kSeries) {
            CarrySeriesDerivative(p, entry, derivative, dp);
        } else {
            CarryShuntDerivative(p, entry, derivative, dp);
        }
        Set(i, Multiply(p, SectionMatrix<kArm>(entry)), dp);
    }

private:
    static Complex Add(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
    static Complex Times(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }
    static Complex TimesImaginary(Complex x, double y) { return {-(x.im * y), x.re * y}; }  // x * j*y

    // A series section M = [1 z; 0 1] has dM = [0 j*dz; 0 0]: only the
    // second column changes, a fraction of a full product. `p` is P before
    // the section. The product with the other column's entry is added last:
    // it is the one that waits for the previous section's derivative.
    static void CarrySeriesDerivative(const ChainMatrix& p, Complex z, double dz, ChainMatrix& dp) {
        dp.B = Add(Add(dp.B, TimesImaginary(p.A, dz)), Times(dp.A, z));
        dp.D = Add(Add(dp.D, TimesImaginary(p.C, dz)), Times(dp.C, z));
    }
    // The same for a shunt section M = [1 0; y 1], dM = [0 0; j*dy 0]: only
    // the first column changes.
    static void CarryShuntDerivative(const ChainMatrix& p, Complex y, double dy, ChainMatrix& dp) {
        dp.A = Add(Add(dp.A, TimesImaginary(p.B, dy)), Times(dp.B, y));
        dp.C = Add(Add(dp.C, TimesImaginary(p.D, dy)), Times(dp.D, y));
    }

    void Set(std::size_t i, const ChainMatrix& value, const ChainMatrix& derivative) {
        Store(value_, i, value);
        Store(derivative_, i, derivative);
    }
    using Entries = std::array<std::array<double, kSize>, 8>;
    static ChainMatrix Load(const Entries& e, std::size_t i) {
        return {{e[0][i], e[1][i]}, {e[2][i], e[3][i]}, {e[4][i], e[5][i]}, {e[6][i], e[7][i]}};
    }
    static void Store(Entries& e, std::size_t i, const ChainMatrix& m) {
        e[0][i] = m.A.re, e[1][i] = m.A.im, e[2][i] = m.B.re, e[3][i] = m.B.im;
        e[4][i] = m.C.re, e[5][i] = m.C.im, e[6][i] = m.D.re, e[7][i] = m.D.im;
    }
    Entries value_;
    Entries derivative_;
};

// One section's entries over a block, with the imaginary parts of their
// derivatives, for a block that multiplies in a loop of its own.
template <std::size_t kSize>
struct SectionEntries {
    std::array<double, kSize> re, im, derivative;
};

// Runs the ladder's sections (at least one) through `block` for each block of
// `frequencies`: section 0 starts the product, every later one extends it.
// After each block, emit(index into frequencies, index in the block) takes
// the results out. A block with kEntriesFirst has each section's entries
// worked out over several frequencies first, in a loop compiled once per
// kind, and multiplies them in a loop compiled once per arm; otherwise both
// are done in one loop per kind, which is faster for one frequency.
template <typename Block, typename Emit>
void ChainOverBlocks(const Ladder& ladder, std::span<const double> frequencies, Block& block, Emit&& emit) {
    const std::span<const Section> sections = ladder.sections;
    assert(!sections.empty());
    std::array<Omega, Block::kSize> omega;
    SectionEntries<Block::kSize> entries;
    for (std::size_t start = 0; start < frequencies.size(); start += Block::kSize) {
        const std::size_t count = std::min(Block::kSize, frequencies.size() - start);
        for (std::size_t i = 0; i < count; ++i) omega[i] = OmegaAt(frequencies[start + i]);
        // Calls step(i, entry, derivative) for the block's frequencies.
        const auto each = [&](const Section& section, auto row, auto&& step) {
            constexpr std::size_t kRow = decltype(row)::value;
            for (std::size_t i = 0; i < count; ++i) {
                const Complex entry = SectionEntry<kRow>(section, omega[i]);
                double derivative = 0.0;
                if constexpr (Block::kWithDerivative) {
                    derivative = SectionEntryDerivative<kRow>(section, omega[i], entry);
                }
                step(i, entry, derivative);
            }
        };
        VisitSectionKind(sections[0].kind, [&](auto row) {
            constexpr Arm kArm = kSectionKinds[decltype(row)::value].arm;
            each(sections[0], row, [&](std::size_t i, Complex e, double d) { block.template Start<kArm>(i, e, d); });
        });
        for (const Section& section : sections.subspan(1)) {
            if (Block::kEntriesFirst && count > 1) {
                Arm arm = Arm::kSeries;
                VisitSectionKind(section.kind, [&](auto row) {
                    arm = kSectionKinds[decltype(row)::value].arm;
                    each(section, row, [&](std::size_t i, Complex e, double d) {
                        entries.re[i] = e.re, entries.im[i] = e.im, entries.derivative[i] = d;
                    });
                });
                const auto multiply = [&]<Arm kArm>() {
                    for (std::size_t i = 0; i < count; ++i) {
                        block.template Extend<kArm>(i, {entries.re[i], entries.im[i]}, entries.derivative[i]);
                    }
                };
                if (arm == Arm::kSeries) {
                    multiply.template operator()<Arm::kSeries>();
                } else {
                    multiply.template operator()<Arm::kShunt>();
                }
            } else {
                VisitSectionKind(section.kind, [&](auto row) {
                    constexpr Arm kArm = kSectionKinds[decltype(row)::value].arm;
                    each(section, row, [&](std::size_t i, Complex e, double d) { block.template Extend<kArm>(i, e, d); });
                });
            }
        }
        for (std::size_t i = 0; i < count; ++i) emit(start + i, i);
    }
}

}  // namespace vesk
