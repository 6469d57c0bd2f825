/*
 * Computes a ladder's chain matrix at one frequency together with its exact derivatives by angular
 * frequency, by one chosen component value, and by both, using hyper-dual numbers. Each section's
 * R, L1 and C1 enter as Dual values, and only the chosen one is seeded with dx = 1, while w is
 * seeded with dw = 1. SectionMatrix builds each section's complex matrix from them, and Multiply
 * chains the matrices in order. PartsOf then splits each entry of the product into the four
 * matrices ChainByValue returns.
 */
#include "network/chain_value_derivative.h"

#include <cassert>

#include "network/lossy_sections.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

// A real number with its derivatives by w, by x and by both (a hyper-dual
// number): the arithmetic carries them by the product and quotient rules.
struct Dual {
    double v = 0.0;
    double w = 0.0;
    double x = 0.0;
    double wx = 0.0;
};

Dual operator+(Dual a, Dual b) { return {a.v + b.v, a.w + b.w, a.x + b.x, a.wx + b.wx}; }
Dual operator-(Dual a, Dual b) { return {a.v - b.v, a.w - b.w, a.x - b.x, a.wx - b.wx}; }
Dual operator*(Dual a, Dual b) {
    // The wx part is the mixed product rule: d2(ab)/(dw dx) = a_wx*b + a_w*b_x + a_x*b_w + a*b_wx.
    return {a.v * b.v, a.w * b.v + a.v * b.w, a.x * b.v + a.v * b.x, a.wx * b.v + a.w * b.x + a.x * b.w + a.v * b.wx};
}
Dual Inverse(Dual a) {
    const double r = 1.0 / a.v;
    const double r2 = r * r;
    // From 1/v: the first derivatives are -v'/v^2, and the mixed one is -v_wx/v^2 + 2*v_w*v_x/v^3.
    return {r, -a.w * r2, -a.x * r2, -a.wx * r2 + 2.0 * a.w * a.x * r2 * r};
}
Dual Constant(double c) { return {c, 0.0, 0.0, 0.0}; }

struct DualComplex {
    Dual re;
    Dual im;
};

DualComplex operator+(const DualComplex& a, const DualComplex& b) { return {a.re + b.re, a.im + b.im}; }
DualComplex operator*(const DualComplex& a, const DualComplex& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
DualComplex Inverse(const DualComplex& a) {
    // 1/(re + j*im) = (re - j*im)/(re^2 + im^2); a zero entry gives a result that is not finite,
    // as at a tank's resonance.
    const Dual scale = Inverse(a.re * a.re + a.im * a.im);
    return {a.re * scale, Constant(0.0) - a.im * scale};
}

struct DualMatrix {
    // Defaults to the identity, the starting value of the chain product.
    DualComplex A{Constant(1.0), Constant(0.0)};
    DualComplex B{Constant(0.0), Constant(0.0)};
    DualComplex C{Constant(0.0), Constant(0.0)};
    DualComplex D{Constant(1.0), Constant(0.0)};
};

DualMatrix Multiply(const DualMatrix& p, const DualMatrix& m) {
    return {p.A * m.A + p.B * m.C, p.A * m.B + p.B * m.D, p.C * m.A + p.D * m.C, p.C * m.B + p.D * m.D};
}

// The loss part of w*X/Q with the imaginary part w*X: an inductor's
// impedance r + j*w*L1 or a capacitor's admittance g + j*w*C1.
DualComplex Reactive(Dual w, Dual value, const Loss& loss) {
    Dual part = Constant(0.0);
    // With a positive at_hz, the loss is fixed at that frequency's w and so carries no derivative
    // by w; otherwise it scales with w. For example, Q = 50, w = 1e6 and L1 = 1e-6 give r = 0.02.
    if (!loss.lossless()) part = (loss.at_hz > 0.0 ? Constant(loss.at_hz * TwoPi) : w) * value * Inverse(Constant(loss.Q));
    return {part, w * value};
}

// The section's matrix: the identity with its impedance in B (series arm)
// or its admittance in C (shunt arm).
DualMatrix SectionMatrix(const Section& s, Dual w, Dual R, Dual L1, Dual C1) {
    const DualComplex inductor = Reactive(w, L1, s.L1_loss);   // impedance
    const DualComplex capacitor = Reactive(w, C1, s.C1_loss);  // admittance
    DualMatrix m;
    switch (s.kind) {
        case ShuntResistor:
            m.C = {Inverse(R), Constant(0.0)};
            break;
        case SeriesResistor:
            m.B = {R, Constant(0.0)};
            break;
        case ShuntCapacitor:
            m.C = capacitor;
            break;
        case SeriesInductor:
            m.B = inductor;
            break;
        case SeriesParallelLC:
            // A parallel tank's impedance: the inverse of the inductor's admittance plus the
            // capacitor's admittance.
            m.B = Inverse(Inverse(inductor) + capacitor);
            break;
        case ShuntSeriesLC:
            // A series LC's admittance: the inverse of the inductor's impedance plus the
            // capacitor's impedance.
            m.C = Inverse(inductor + Inverse(capacitor));
            break;
        case ShuntInductor:
            m.C = Inverse(inductor);
            break;
        case SeriesCapacitor:
            m.B = Inverse(capacitor);
            break;
        default:
            assert(false && "section kinds must be checked with FindTypeError first");
    }
    return m;
}

// The parts of one complex entry.
struct EntryParts {
    Complex value, by_w, by_x, by_w_and_x;
};

EntryParts PartsOf(const DualComplex& e) {
    return {{e.re.v, e.im.v}, {e.re.w, e.im.w}, {e.re.x, e.im.x}, {e.re.wx, e.im.wx}};
}

}  // namespace

ChainByValue ComputeChainByValue(const Ladder& ladder, double f, std::size_t section, double Section::*x) {
    assert(section < ladder.sections.size());
    // Seeding dw = 1 makes every w part of the result a derivative by w.
    const Dual w{f * TwoPi, 1.0, 0.0, 0.0};
    DualMatrix product;
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        const Section& s = ladder.sections[i];
        const auto value = [&](double Section::*field) {
            // Only the field x of the varied section gets dx = 1; every other value is a constant
            // with respect to x.
            return Dual{s.*field, 0.0, i == section && field == x ? 1.0 : 0.0, 0.0};
        };
        // The product is extended on the right, so section 0 stands leftmost in it.
        product = Multiply(product, SectionMatrix(s, w, value(&Section::R), value(&Section::L1), value(&Section::C1)));
    }
    ChainByValue chain;
    const auto put = [&](DualComplex DualMatrix::*entry, Complex ChainMatrix::*to) {
        const EntryParts parts = PartsOf(product.*entry);
        chain.value.*to = parts.value;
        chain.by_w.*to = parts.by_w;
        chain.by_x.*to = parts.by_x;
        chain.by_w_and_x.*to = parts.by_w_and_x;
    };
    put(&DualMatrix::A, &ChainMatrix::A);
    put(&DualMatrix::B, &ChainMatrix::B);
    put(&DualMatrix::C, &ChainMatrix::C);
    put(&DualMatrix::D, &ChainMatrix::D);
    return chain;
}

}  // namespace vesk
