// The normalised low-pass response a family approximates: the attenuation
// -10*log10|H(jx)|^2 at the normalised frequency x (the passband edge at
// x = 1), with |H|^2 = 1 at the response's maximum. Evaluated in extended
// precision so that the deep stopband of high orders neither overflows nor
// loses the digits a proof compares.
#pragma once

#include <vector>

#include "design/design_request.h"
#include "design/elliptic_response.h"

namespace vesk {

class LowpassResponse {
public:
    // Butterworth: |H|^2 = 1 / (1 + x^2n).
    static LowpassResponse Butterworth(int order);
    // Chebyshev: |H|^2 = 1 / (1 + eps^2 T_n(x)^2), eps^2 = 10^(ripple/10) - 1.
    static LowpassResponse Chebyshev(int order, double ripple_db);
    // |H|^2 = 1 / (1 + E(x^2)) for a polynomial E in x^2 with E(0) = 0,
    // coefficients from the constant term up.
    static LowpassResponse FromLossPolynomial(FilterFamily family, int order, std::vector<long double> loss);
    // Elliptic: |H|^2 = 1 / (1 + eps^2 R_n(x)^2).
    static LowpassResponse Elliptic(const EllipticParameters& parameters);

    FilterFamily family() const { return family_; }
    int order() const { return order_; }
    long double epsilon_squared() const { return epsilon_squared_; }
    const EllipticParameters& elliptic() const { return elliptic_; }

    // -10*log10|H(jx)|^2, 0 at the maximum, positive below it.
    long double AttenuationDb(long double x) const;

private:
    LowpassResponse(FilterFamily family, int order) : family_(family), order_(order) {}
    // 10*log10(1 + e) for e >= 0, exact for small e.
    static long double DbOfOnePlus(long double e);

    FilterFamily family_;
    int order_;
    long double epsilon_squared_ = 1.0L;
    std::vector<long double> loss_;  // FromLossPolynomial only
    EllipticParameters elliptic_;    // Elliptic only
};

}  // namespace vesk
