#include "network/ladder_chain.h"

#include <cassert>
#include <cmath>

#include "network/element_type.h"
#include "network/ladder.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr ChainMatrix kZeroMatrix{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};

// Series-arm sections set B of their matrix; shunt-arm sections set C.
bool IsSeriesArm(int type) {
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
    const Omega omega = OmegaAt(f);
    ChainMatrix p = ComputeElementMatrix(record.elements[0], f);
    ChainMatrix dp = ComputeElementDerivative(record.elements[0], f);
    for (int i = 1; i < record.element_count; ++i) {
        const CircuitElement& element = record.elements[static_cast<std::size_t>(i)];
        const ChainMatrix m = ComputeElementMatrix(element, f);
        const double dm = EntryDerivative(element, omega, m);
        if (IsSeriesArm(element.type)) {
            CarrySeriesDerivative(p, m.B, dm, dp);
        } else {
            CarryShuntDerivative(p, m.C, dm, dp);
        }
        p = Multiply(p, m);  // the same product as ComputeLadderA's
    }
    // A NaN A is where ComputeLadderA may give +inf instead (an open or short
    // section); letting it decide keeps A identical to its result.
    if (std::isnan(p.A.re) || std::isnan(p.A.im)) p.A = ComputeLadderA(record, f);
    return {p, dp};
}

}  // namespace vesk
