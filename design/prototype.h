// A normalised low-pass prototype ladder: a 1-ohm source, the passband edge
// at 1 rad/s, the element values g1..gn from the source side (g1 the first
// reactive branch: a shunt capacitor or a series inductor), and the load it
// ends in.
#pragma once

#include <vector>

#include "design/design_request.h"
#include "design/lowpass_response.h"

namespace vesk {

struct Prototype {
    std::vector<long double> g;     // g1..gn: farads or henries of the normalised ladder
    long double load_ratio = 1.0L;  // R_load / R_source
    long double max_gain = 1.0L;    // K: the transducer gain at the response's maximum
    // Elliptic only, else empty: with each g, the other element of a
    // resonant branch (0 for a plain one): the capacitor across a series
    // inductor, or the inductor in series with a shunt capacitor.
    std::vector<long double> companion;
    std::vector<long double> zeros;  // elliptic: the transmission zeros, rad/s
};

// 4 r / (1 + r)^2: the largest power a source passes to a load r times its
// own resistance.
long double MatchedGain(long double load_ratio);

// The reflection-coefficient magnitude at the response's maximum, signed as
// the classic closed forms take it: (1 - r') / (1 + r'), with r' the load
// ratio seen from a shunt first branch (r, or 1 / r for a series one).
long double SignedReflection(long double load_ratio, FirstBranch first);

// Butterworth, by the closed-form recursion for any termination (the even
// orders need a nonnegative signed reflection).
Prototype ButterworthPrototype(int order, long double load_ratio, FirstBranch first);

// Chebyshev, by the closed-form recursion; an even order takes only the load
// ratio EvenChebyshevLoadRatio gives.
Prototype ChebyshevPrototype(int order, double ripple_db, long double load_ratio, FirstBranch first);

// R_load / R_source of an even-order Chebyshev ladder: tanh^2(beta/4) with a
// shunt first branch, coth^2(beta/4) with a series one.
long double EvenChebyshevLoadRatio(double ripple_db, FirstBranch first);

}  // namespace vesk
