// The ladder's chain product, the one way every evaluation forms it: the
// sections taken one after the other, each section's entry from the table of
// section_kinds.h, at one frequency or over a block of frequencies. Within a
// section the kind is a constant, so the compiler sees its formulas without
// a switch and runs a block's frequencies side by side; every frequency sees
// the same operations as alone.
//
// What is carried along is a Product: the A entry needs only the first row
// of the product (FirstRowProduct), the other quantities the whole matrix and
// its derivative (ChainProduct).
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "network/complex.h"
#include "network/ladder_chain.h"
#include "network/ladder_model.h"
#include "network/section_kinds.h"

namespace vesk {

// The product's first row, A and B: the first row of a product depends on
// the first row of the left factor only.
struct FirstRow {
    Complex A;
    Complex B;
};

struct FirstRowProduct {
    using State = FirstRow;
    static constexpr std::size_t kBlock = 128;  // frequencies side by side: the first-level cache holds them
    static constexpr std::size_t kReals = 4;
    static constexpr bool kWithDerivative = false;
    static constexpr bool kEntriesFirst = false;

    template <Arm kArm, typename Derivative>
    static State Start(Complex entry, Derivative /*derivative*/) {
        const ChainMatrix m = SectionMatrix<kArm>(entry);
        return {m.A, m.B};
    }

    // P = P * M: A and B as SumOfProducts forms them, term by term from the left.
    template <Arm kArm, typename Derivative>
    static void Extend(State& p, Complex entry, Derivative /*derivative*/) {
        const ChainMatrix m = SectionMatrix<kArm>(entry);
        p = {SumOfProducts(p.A, m.A, p.B, m.C), SumOfProducts(p.A, m.B, p.B, m.D)};
    }

    template <typename Get>
    static State FromReals(Get get) {
        return {{get(0), get(1)}, {get(2), get(3)}};
    }
    template <typename Put>
    static void ToReals(const State& p, Put put) {
        put(0, p.A.re), put(1, p.A.im), put(2, p.B.re), put(3, p.B.im);
    }
};

// The terms of the derivatives that the products carry.
namespace chain_terms {
inline Complex Add(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
inline Complex Times(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }
inline Complex TimesImaginary(Complex x, double y) { return {-(x.im * y), x.re * y}; }  // x * j*y
inline Complex TimesImaginary(Complex x, Complex y) { return Times(x, y); }  // a lossy entry's whole derivative
}  // namespace chain_terms

// The whole matrix and its derivative with respect to w, the derivative by
// the product rule d(P*M) = dP*M + P*dM.
struct ChainProduct {
    using State = ChainWithDerivative;
    static constexpr std::size_t kBlock = 64;
    static constexpr std::size_t kReals = 16;
    static constexpr bool kWithDerivative = true;
    // Over a block, each section's entries are worked out first, in a loop
    // compiled once per kind, and multiplied in a loop compiled once per arm.
    static constexpr bool kEntriesFirst = true;

    // The derivative is the imaginary part of the entry's (a lossless
    // section) or the whole complex number (a lossy one).
    template <Arm kArm, typename Derivative>
    static State Start(Complex entry, Derivative derivative) {
        ChainMatrix dm{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
        Complex& entry_derivative = kArm == Arm::kSeries ? dm.B : dm.C;
        if constexpr (std::is_same_v<Derivative, Complex>) {
            entry_derivative = derivative;
        } else {
            entry_derivative.im = derivative;
        }
        return {SectionMatrix<kArm>(entry), dm};
    }

    template <Arm kArm, typename Derivative>
    static void Extend(State& chain, Complex entry, Derivative derivative) {
        if constexpr (kArm == Arm::kSeries) {
            CarrySeriesDerivative(chain.value, entry, derivative, chain.derivative);
        } else {
            CarryShuntDerivative(chain.value, entry, derivative, chain.derivative);
        }
        chain.value = Multiply(chain.value, SectionMatrix<kArm>(entry));
    }

    template <typename Get>
    static State FromReals(Get get) {
        return {{{get(0), get(1)}, {get(2), get(3)}, {get(4), get(5)}, {get(6), get(7)}},
                {{get(8), get(9)}, {get(10), get(11)}, {get(12), get(13)}, {get(14), get(15)}}};
    }
    template <typename Put>
    static void ToReals(const State& chain, Put put) {
        std::size_t r = 0;
        for (const ChainMatrix* m : {&chain.value, &chain.derivative}) {
            for (const Complex entry : {m->A, m->B, m->C, m->D}) {
                put(r++, entry.re);
                put(r++, entry.im);
            }
        }
    }

private:
    // A series section M = [1 z; 0 1] has dM = [0 j*dz; 0 0]: only the
    // second column changes, a fraction of a full product. `p` is P before
    // the section. The product with the other column's entry is added last:
    // it is the one that waits for the previous section's derivative.
    template <typename Derivative>
    static void CarrySeriesDerivative(const ChainMatrix& p, Complex z, Derivative dz, ChainMatrix& dp) {
        using namespace chain_terms;
        dp.B = Add(Add(dp.B, TimesImaginary(p.A, dz)), Times(dp.A, z));
        dp.D = Add(Add(dp.D, TimesImaginary(p.C, dz)), Times(dp.C, z));
    }
    // The same for a shunt section M = [1 0; y 1], dM = [0 0; j*dy 0]: only
    // the first column changes.
    template <typename Derivative>
    static void CarryShuntDerivative(const ChainMatrix& p, Complex y, Derivative dy, ChainMatrix& dp) {
        using namespace chain_terms;
        dp.A = Add(Add(dp.A, TimesImaginary(p.B, dy)), Times(dp.B, y));
        dp.C = Add(Add(dp.C, TimesImaginary(p.D, dy)), Times(dp.D, y));
    }
};

// The first rows of the product and of its derivative, for what reads A and
// A' only (the group delay): the first row of P*M and of dP*M + P*dM depends
// on the first rows of P and dP alone. Each entry is formed as ChainProduct
// forms it, so A and A' are its A and A' bit for bit, at half the work.
struct FirstRowChainProduct {
    using State = FirstRowWithDerivative;
    static constexpr std::size_t kBlock = 64;
    static constexpr std::size_t kReals = 8;
    static constexpr bool kWithDerivative = true;
    static constexpr bool kEntriesFirst = true;

    template <Arm kArm>
    static State Start(Complex entry, double derivative) {
        const ChainWithDerivative chain = ChainProduct::Start<kArm>(entry, derivative);
        return {chain.value.A, chain.value.B, chain.derivative.A, chain.derivative.B};
    }

    // ChainProduct's carried derivative (first row), then its product (first
    // row), from the row before the section.
    template <Arm kArm>
    static void Extend(State& p, Complex entry, double derivative) {
        using namespace chain_terms;
        if constexpr (kArm == Arm::kSeries) {
            p.dB = Add(Add(p.dB, TimesImaginary(p.A, derivative)), Times(p.dA, entry));
        } else {
            p.dA = Add(Add(p.dA, TimesImaginary(p.B, derivative)), Times(p.dB, entry));
        }
        const ChainMatrix m = SectionMatrix<kArm>(entry);
        p = {SumOfProducts(p.A, m.A, p.B, m.C), SumOfProducts(p.A, m.B, p.B, m.D), p.dA, p.dB};
    }

    template <typename Get>
    static State FromReals(Get get) {
        return {{get(0), get(1)}, {get(2), get(3)}, {get(4), get(5)}, {get(6), get(7)}};
    }
    template <typename Put>
    static void ToReals(const State& p, Put put) {
        put(0, p.A.re), put(1, p.A.im), put(2, p.B.re), put(3, p.B.im);
        put(4, p.dA.re), put(5, p.dA.im), put(6, p.dB.re), put(7, p.dB.im);
    }
};

// A section's entry at one frequency, and the imaginary part of its
// derivative where the product carries one.
struct EntryAndDerivative {
    Complex entry;
    double derivative = 0.0;
};

template <typename Product, std::size_t kRow>
EntryAndDerivative EntryOf(const Section& section, const Omega& omega) {
    const Complex entry = SectionEntry<kRow>(section, omega);
    if constexpr (Product::kWithDerivative) return {entry, SectionEntryDerivative<kRow>(section, omega, entry)};
    return {entry};
}

// Section 0 starts the product (kFirst), every later one extends it.
template <typename Product, std::size_t kRow, bool kFirst>
void Apply(typename Product::State& state, const Section& section, const Omega& omega) {
    constexpr Arm kArm = kSectionKinds[kRow].arm;
    const EntryAndDerivative e = EntryOf<Product, kRow>(section, omega);
    if constexpr (kFirst) {
        state = Product::template Start<kArm>(e.entry, e.derivative);
    } else {
        Product::template Extend<kArm>(state, e.entry, e.derivative);
    }
}

// The state after Apply for the row of the section's kind, which must be
// valid. Written with the state as a value and without a visiting lambda,
// so that the compiler keeps it in registers.
template <typename Product, bool kFirst, std::size_t... kRows>
typename Product::State AppliedForKind(typename Product::State state, const Section& section, const Omega& omega,
                                       std::index_sequence<kRows...>) {
    const bool found = ((section.kind == kSectionKinds[kRows].code &&
                         (Apply<Product, kRows, kFirst>(state, section, omega), true)) ||
                        ...);
    assert(found && "section kinds must be checked with FindTypeError first");
    (void)found;
    return state;
}

// The product of the ladder's sections (at least one) at frequency f.
template <typename Product>
typename Product::State ProductAt(const Ladder& ladder, double f) {
    constexpr auto kRows = std::make_index_sequence<kSectionKinds.size()>{};
    const std::span<const Section> sections = ladder.sections;
    assert(!sections.empty());
    const Omega omega = OmegaAt(f);
    typename Product::State state = AppliedForKind<Product, true>({}, sections[0], omega, kRows);
    for (const Section& section : sections.subspan(1)) {
        state = AppliedForKind<Product, false>(state, section, omega, kRows);
    }
    return state;
}

// The product at frequency f of a ladder with a lossy section (HasLoss),
// every entry and derivative complex (SectionEntryWithLoss). Lossy ladders
// are taken one frequency at a time.
template <typename Product>
typename Product::State LossyProductAt(const Ladder& ladder, double f) {
    assert(!ladder.sections.empty());
    const Omega omega = OmegaAt(f);
    typename Product::State state{};
    bool first = true;
    for (const Section& section : ladder.sections) {
        VisitSectionKind(section.kind, [&](auto row) {
            constexpr std::size_t kRow = decltype(row)::value;
            constexpr Arm kArm = kSectionKinds[kRow].arm;
            const LossyEntry e = SectionEntryWithLoss<kRow>(section, omega);
            if (first) {
                state = Product::template Start<kArm>(e.entry, e.derivative);
            } else {
                Product::template Extend<kArm>(state, e.entry, e.derivative);
            }
        });
        first = false;
    }
    return state;
}

// The states of a block of frequencies, one array per real number, as
// vector units want them.
template <typename Product>
class ProductBlock {
public:
    typename Product::State Load(std::size_t i) const {
        return Product::FromReals([&](std::size_t r) { return reals_[r][i]; });
    }
    void Store(std::size_t i, const typename Product::State& state) {
        Product::ToReals(state, [&](std::size_t r, double value) { reals_[r][i] = value; });
    }

private:
    std::array<std::array<double, Product::kBlock>, Product::kReals> reals_;
};

// emit(b, ProductAt<Product>(ladder, frequencies[b])) for every b, the
// sections taken one after the other over blocks of frequencies.
template <typename Product, typename Emit>
void ProductOverBlocks(const Ladder& ladder, std::span<const double> frequencies, Emit&& emit) {
    using State = typename Product::State;
    constexpr std::size_t kBlock = Product::kBlock;
    const std::span<const Section> sections = ladder.sections;
    assert(!sections.empty());
    ProductBlock<Product> block;
    std::array<Omega, kBlock> omega;
    std::array<EntryAndDerivative, kBlock> entries;
    for (std::size_t start = 0; start < frequencies.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, frequencies.size() - start);
        for (std::size_t i = 0; i < count; ++i) omega[i] = OmegaAt(frequencies[start + i]);
        VisitSectionKind(sections[0].kind, [&](auto row) {
            for (std::size_t i = 0; i < count; ++i) {
                State state;
                Apply<Product, decltype(row)::value, true>(state, sections[0], omega[i]);
                block.Store(i, state);
            }
        });
        for (const Section& section : sections.subspan(1)) {
            if constexpr (Product::kEntriesFirst) {
                Arm arm = Arm::kSeries;
                VisitSectionKind(section.kind, [&](auto row) {
                    constexpr std::size_t kRow = decltype(row)::value;
                    arm = kSectionKinds[kRow].arm;
                    for (std::size_t i = 0; i < count; ++i) entries[i] = EntryOf<Product, kRow>(section, omega[i]);
                });
                const auto multiply = [&]<Arm kArm>() {
                    for (std::size_t i = 0; i < count; ++i) {
                        State state = block.Load(i);
                        Product::template Extend<kArm>(state, entries[i].entry, entries[i].derivative);
                        block.Store(i, state);
                    }
                };
                if (arm == Arm::kSeries) {
                    multiply.template operator()<Arm::kSeries>();
                } else {
                    multiply.template operator()<Arm::kShunt>();
                }
            } else {
                VisitSectionKind(section.kind, [&](auto row) {
                    for (std::size_t i = 0; i < count; ++i) {
                        State state = block.Load(i);
                        Apply<Product, decltype(row)::value, false>(state, section, omega[i]);
                        block.Store(i, state);
                    }
                });
            }
        }
        for (std::size_t i = 0; i < count; ++i) emit(start + i, block.Load(i));
    }
}

}  // namespace vesk
