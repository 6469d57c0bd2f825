#include "network/ladder_sweep.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "network/element_matrix.h"
#include "network/ladder.h"

namespace vesk {
namespace {

// Frequencies carried side by side: small enough for the first-level cache.
constexpr std::size_t kBlock = 128;

// The first row (A and B) of the running product for a block of
// frequencies, one array per real number, as the compiler's vector units want.
struct FirstRows {
    std::array<double, kBlock> a_re, a_im, b_re, b_im;
};

// P = M0 for the block's frequencies.
void Start(FirstRows& p, const CircuitElement& element, const double* f, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ChainMatrix m = ElementMatrix(element, f[i]);
        p.a_re[i] = m.A.re;
        p.a_im[i] = m.A.im;
        p.b_re[i] = m.B.re;
        p.b_im[i] = m.B.im;
    }
}

// P = P * M for the block's frequencies: A and B as SumOfProducts forms
// them, term by term from the left. The loop is compiled once per type.
void MultiplyBy(FirstRows& p, const CircuitElement& element, const double* f, std::size_t count) {
    VisitElementType(element, [&](auto type) {
        const CircuitElement typed = Typed(element, type);
        for (std::size_t i = 0; i < count; ++i) {
            const ChainMatrix m = ElementMatrix(typed, f[i]);
            const double a_re = p.a_re[i], a_im = p.a_im[i], b_re = p.b_re[i], b_im = p.b_im[i];
            p.a_re[i] = a_re * m.A.re - a_im * m.A.im + b_re * m.C.re - b_im * m.C.im;
            p.a_im[i] = a_re * m.A.im + a_im * m.A.re + b_re * m.C.im + b_im * m.C.re;
            p.b_re[i] = a_re * m.B.re - a_im * m.B.im + b_re * m.D.re - b_im * m.D.im;
            p.b_im[i] = a_re * m.B.im + a_im * m.B.re + b_re * m.D.im + b_im * m.D.re;
        }
    });
}

}  // namespace

void ComputeLadderASweep(const CircuitDescription& record, std::span<const double> frequencies,
                         std::span<Complex> a) {
    assert(a.size() == frequencies.size());
    const int count = record.element_count;
    if (count < 1) {
        std::fill(a.begin(), a.end(), Complex{1.0, 0.0});
        return;
    }
    FirstRows p;
    for (std::size_t start = 0; start < frequencies.size(); start += kBlock) {
        const std::size_t block = std::min(kBlock, frequencies.size() - start);
        const double* f = frequencies.data() + start;
        Start(p, record.elements[0], f, block);
        for (int k = 1; k < count; ++k) MultiplyBy(p, record.elements[static_cast<std::size_t>(k)], f, block);
        for (std::size_t i = 0; i < block; ++i) {
            a[start + i] = WithOpenOrShortSections(record, f[i], Complex{p.a_re[i], p.a_im[i]});
        }
    }
}

}  // namespace vesk
