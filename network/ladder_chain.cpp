#include "network/ladder_chain.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "network/element_matrix.h"
#include "network/element_type.h"
#include "network/ladder.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr ChainMatrix kZeroMatrix{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};

// Series-arm sections set B of their matrix; shunt-arm sections set C.
constexpr bool IsSeriesArm(int type) {
    return type == SeriesResistor || type == SeriesInductor || type == SeriesParallelLC || type == SeriesCapacitor;
}

// The angular frequency as the section matrices compute it, and its inverse,
// worked out once for all sections of a frequency.
struct Omega {
    double w;
    double inverse;
    bool at_dc;  // f is 0 (either sign): types 5 to 8 are constant there
};

Omega OmegaAt(double f) {
    const double w = f * TwoPi;
    return {w, 1.0 / w, f == 0.0};
}

// d/dw of the entry that `m`, the section's matrix at the same frequency,
// sets. Every such entry is real and constant or purely imaginary, so its
// derivative is imaginary: this is that imaginary part. Written with the
// entry's own value, it needs at most one division.
double EntryDerivative(const CircuitElement& element, const Omega& omega, const ChainMatrix& m) {
    const double L1 = element.L1;
    const double C1 = element.C1;
    switch (element.type) {
        case ShuntCapacitor:  // w*C1
            return C1;
        case SeriesInductor:  // w*L1
            return L1;
        case SeriesParallelLC:  // -(L1/d), d = (L1*w)*C1 - 1/w: (L1/d)*(d'/d), d' = L1*C1 + 1/w^2
            if (omega.at_dc) return 0.0;
            return -m.B.im * ((L1 * C1 + omega.inverse * omega.inverse) / (((L1 * omega.w) * C1) - omega.inverse));
        case ShuntSeriesLC:  // -(C1/d), d = (C1*w)*L1 - 1/w
            if (omega.at_dc) return 0.0;
            return -m.C.im * ((C1 * L1 + omega.inverse * omega.inverse) / (((C1 * omega.w) * L1) - omega.inverse));
        case ShuntInductor:  // -1/(w*L1): 1/(w^2*L1)
            return omega.at_dc ? 0.0 : -m.C.im * omega.inverse;
        case SeriesCapacitor:  // -1/(w*C1)
            return omega.at_dc ? 0.0 : -m.B.im * omega.inverse;
        default:  // the resistors
            return 0.0;
    }
}

Complex Add(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }

Complex Times(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }

// x * j*y
Complex TimesImaginary(Complex x, double y) { return {-(x.im * y), x.re * y}; }

// d(P*M) = dP*M + P*dM for a series section M = [1 z; 0 1] with
// dM = [0 j*dz; 0 0]: only the second column changes, which costs a fraction
// of a full product. `p` is P before the section. The product with the
// other column's entry is added last: it is the one that waits for the
// previous section's derivative.
void CarrySeriesDerivative(const ChainMatrix& p, Complex z, double dz, ChainMatrix& dp) {
    dp.B = Add(Add(dp.B, TimesImaginary(p.A, dz)), Times(dp.A, z));
    dp.D = Add(Add(dp.D, TimesImaginary(p.C, dz)), Times(dp.C, z));
}

// The same for a shunt section M = [1 0; y 1], dM = [0 0; j*dy 0]: only the
// first column changes.
void CarryShuntDerivative(const ChainMatrix& p, Complex y, double dy, ChainMatrix& dp) {
    dp.A = Add(Add(dp.A, TimesImaginary(p.B, dy)), Times(dp.B, y));
    dp.C = Add(Add(dp.C, TimesImaginary(p.D, dy)), Times(dp.D, y));
}

// The chain so far times one more section, with its derivative carried.
inline void Extend(ChainWithDerivative& chain, const CircuitElement& element, double f, const Omega& omega) {
    const ChainMatrix m = ElementMatrix(element, f);
    const double dm = EntryDerivative(element, omega, m);
    if (IsSeriesArm(element.type)) {
        CarrySeriesDerivative(chain.value, m.B, dm, chain.derivative);
    } else {
        CarryShuntDerivative(chain.value, m.C, dm, chain.derivative);
    }
    chain.value = Multiply(chain.value, m);  // the same product as ComputeLadderA's
}

// A NaN A is where ComputeLadderA may give +inf instead (an open or short
// section); letting it decide keeps A identical to its result.
void WithLadderA(const CircuitDescription& record, double f, ChainWithDerivative& chain) {
    Complex& a = chain.value.A;
    if (std::isnan(a.re) || std::isnan(a.im)) a = ComputeLadderA(record, f);
}

// Frequencies carried side by side through the sections in ComputeLadderChainSweep.
constexpr std::size_t kBlock = 64;

// The chains of a block of frequencies, one array per real number of the
// value and of the derivative, as the compiler's vector units want them.
class BlockChains {
public:
    ChainMatrix Value(std::size_t i) const { return Load(value_, i); }
    ChainMatrix Derivative(std::size_t i) const { return Load(derivative_, i); }
    void Set(std::size_t i, const ChainMatrix& value, const ChainMatrix& derivative) {
        Store(value_, i, value);
        Store(derivative_, i, derivative);
    }

private:
    using Entries = std::array<std::array<double, kBlock>, 8>;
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

// One section's matrices over a block: the identity but for the one entry
// the section sets (B in the series arm, C in the shunt arm), which is kept
// with the imaginary part of its derivative.
struct BlockSection {
    std::array<double, kBlock> entry_re, entry_im, entry_derivative;
};

// One section's entries over the block, the loop compiled once per type.
void ComputeSection(const CircuitElement& element, std::span<const double> f, const std::array<Omega, kBlock>& omega,
                    BlockSection& section) {
    VisitElementType(element, [&](auto type) {
        const CircuitElement typed = Typed(element, type);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const ChainMatrix m = ElementMatrix(typed, f[i]);
            const Complex entry = IsSeriesArm(type) ? m.B : m.C;
            section.entry_re[i] = entry.re;
            section.entry_im[i] = entry.im;
            section.entry_derivative[i] = EntryDerivative(typed, omega[i], m);
        }
    });
}

// Extend for every frequency of the block, the section's matrices given. The
// matrix is rebuilt from its one entry: the same values, the same products.
template <bool kSeries>
void ExtendBlock(const BlockSection& section, std::size_t count, BlockChains& chains) {
    for (std::size_t i = 0; i < count; ++i) {
        ChainMatrix p = chains.Value(i);
        ChainMatrix dp = chains.Derivative(i);
        const Complex entry{section.entry_re[i], section.entry_im[i]};
        ChainMatrix m;
        if constexpr (kSeries) {
            m.B = entry;
            CarrySeriesDerivative(p, entry, section.entry_derivative[i], dp);
        } else {
            m.C = entry;
            CarryShuntDerivative(p, entry, section.entry_derivative[i], dp);
        }
        chains.Set(i, Multiply(p, m), dp);
    }
}

}  // namespace

ChainMatrix ComputeElementDerivative(const CircuitElement& element, double f) {
    ChainMatrix dm = kZeroMatrix;
    const double entry = EntryDerivative(element, OmegaAt(f), ComputeElementMatrix(element, f));
    (IsSeriesArm(element.type) ? dm.B : dm.C).im = entry;
    return dm;
}

ChainWithDerivative ComputeLadderChain(const CircuitDescription& record, double f) {
    assert(record.element_count >= 0 && record.element_count <= MAX_ELEMENTS);
    if (record.element_count < 1) return {ChainMatrix{}, kZeroMatrix};
    ChainWithDerivative chain{ComputeElementMatrix(record.elements[0], f),
                              ComputeElementDerivative(record.elements[0], f)};
    const Omega omega = OmegaAt(f);
    for (int i = 1; i < record.element_count; ++i) {
        Extend(chain, record.elements[static_cast<std::size_t>(i)], f, omega);
    }
    WithLadderA(record, f, chain);
    return chain;
}

void ComputeLadderChainSweep(const CircuitDescription& record, std::span<const double> frequencies,
                             std::span<ChainWithDerivative> chains) {
    assert(chains.size() == frequencies.size());
    assert(record.element_count >= 0 && record.element_count <= MAX_ELEMENTS);
    if (record.element_count < 1) {
        std::fill(chains.begin(), chains.end(), ChainWithDerivative{ChainMatrix{}, kZeroMatrix});
        return;
    }
    BlockChains block_chains;
    BlockSection section;
    std::array<Omega, kBlock> omega;
    for (std::size_t start = 0; start < frequencies.size(); start += kBlock) {
        const std::size_t block = std::min(kBlock, frequencies.size() - start);
        const std::span<const double> f = frequencies.subspan(start, block);
        for (std::size_t i = 0; i < block; ++i) {
            block_chains.Set(i, ComputeElementMatrix(record.elements[0], f[i]),
                             ComputeElementDerivative(record.elements[0], f[i]));
            omega[i] = OmegaAt(f[i]);
        }
        for (int k = 1; k < record.element_count; ++k) {
            const CircuitElement& element = record.elements[static_cast<std::size_t>(k)];
            ComputeSection(element, f, omega, section);
            if (IsSeriesArm(element.type)) {
                ExtendBlock<true>(section, block, block_chains);
            } else {
                ExtendBlock<false>(section, block, block_chains);
            }
        }
        for (std::size_t i = 0; i < block; ++i) {
            ChainWithDerivative& chain = chains[start + i];
            chain = {block_chains.Value(i), block_chains.Derivative(i)};
            WithLadderA(record, f[i], chain);
        }
    }
}

}  // namespace vesk
