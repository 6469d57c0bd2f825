// What a field line of an element block says after its value: the quality
// factor of an inductor or a capacitor, where that Q holds, and the
// tolerance of the value. A reader of the plain format ignores these words.
#pragma once

#include <optional>

namespace vesk {

struct Annotation {
    std::optional<double> q;        // "Q N": L1 and C1 only; inf is lossless
    std::optional<double> q_at_hz;  // "at HZ" after Q: the loss is the one Q gives there
    std::optional<double> tol;      // "tol N%", as a fraction (N / 100)

    bool empty() const { return !q && !q_at_hz && !tol; }

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

}  // namespace vesk
