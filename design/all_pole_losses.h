// The loss polynomials E of the all-pole families that have no closed-form
// ladder, |H(jx)|^2 = 1 / (1 + E(x^2)), E(0) = 0 and E(1) = 1 (half power at
// the passband edge), coefficients in x^2 from the constant term up.
#pragma once

#include "design/polynomial.h"

namespace vesk {

// Bessel-Thomson: H(s) = theta_n(0) / theta_n(s w3), theta_n the reverse
// Bessel polynomial, w3 its half-power frequency.
Polynomial BesselLoss(int order);

// Papoulis' optimum-L ("Legendre") response: the steepest edge of a
// monotonic response, E built from Legendre polynomials.
Polynomial LegendreLoss(int order);

}  // namespace vesk
