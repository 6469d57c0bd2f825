// Complex numbers and 2x2 chain matrices with the arithmetic written out, so
// that the order of every floating-point operation is fixed by the code.
#pragma once

namespace vesk {

struct Complex {
    double re = 0.0;
    double im = 0.0;
};

// Transmission (ABCD) matrix: first row A, B; second row C, D.
struct ChainMatrix {
    Complex A{1.0, 0.0};
    Complex B{0.0, 0.0};
    Complex C{0.0, 0.0};
    Complex D{1.0, 0.0};
};

// p1*m1 + p2*m2, the eight real products added strictly left to right.
inline Complex SumOfProducts(Complex p1, Complex m1, Complex p2, Complex m2) {
    return {p1.re * m1.re - p1.im * m1.im + p2.re * m2.re - p2.im * m2.im,
            p1.re * m1.im + p1.im * m1.re + p2.re * m2.im + p2.im * m2.re};
}

// P*M with every entry computed from the old P.
inline ChainMatrix Multiply(const ChainMatrix& p, const ChainMatrix& m) {
    return {SumOfProducts(p.A, m.A, p.B, m.C), SumOfProducts(p.A, m.B, p.B, m.D),
            SumOfProducts(p.C, m.A, p.D, m.C), SumOfProducts(p.C, m.B, p.D, m.D)};
}

}  // namespace vesk
