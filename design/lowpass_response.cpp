/*
 * Builds a low-pass response from one of four factory functions and evaluates its attenuation by
 * family. Each factory sets the family and order, then only the field its family reads.
 * AttenuationDb switches on the family and feeds E, the term added to 1 under the log, to
 * DbOfOnePlus. Fields a family never sets keep their defaults, so epsilon_squared_ stays 1 for
 * Butterworth and for a loss polynomial.
 */
#include "design/lowpass_response.h"

#include <cmath>
#include <utility>

namespace vesk {

LowpassResponse LowpassResponse::Butterworth(int order) { return LowpassResponse(FilterFamily::kButterworth, order); }

LowpassResponse LowpassResponse::Chebyshev(int order, double ripple_db) {
    LowpassResponse response(FilterFamily::kChebyshev, order);
    // expm1 keeps the digits of a small ripple. For example, 0.1 dB gives 10^0.01 - 1, about
    // 0.0233.
    response.epsilon_squared_ = std::expm1(static_cast<long double>(ripple_db) * std::log(10.0L) / 10.0L);
    return response;
}

LowpassResponse LowpassResponse::FromLossPolynomial(FilterFamily family, int order, std::vector<long double> loss) {
    LowpassResponse response(family, order);
    response.loss_ = std::move(loss);
    return response;
}

LowpassResponse LowpassResponse::Elliptic(const EllipticParameters& parameters) {
    LowpassResponse response(FilterFamily::kElliptic, parameters.order);
    response.epsilon_squared_ = parameters.epsilon * parameters.epsilon;
    response.elliptic_ = parameters;
    return response;
}

// log1p stays accurate where 1 + e would round to 1, and dividing by ln 10 turns the natural log
// into log10.
long double LowpassResponse::DbOfOnePlus(long double e) { return 10.0L * std::log1p(e) / std::log(10.0L); }

long double LowpassResponse::AttenuationDb(long double x) const {
    const long double ax = std::fabs(x);
    switch (family_) {
        case FilterFamily::kButterworth:
            // At x = 1, E is 1 for every order, so the band edge lies at about 3.01 dB.
            return DbOfOnePlus(std::pow(ax, 2.0L * order_));
        case FilterFamily::kChebyshev: {
            // T_n(x): cos(n acos x) inside the passband, cosh(n acosh x) outside.
            const long double t = ax <= 1.0L ? std::cos(order_ * std::acos(ax)) : std::cosh(order_ * std::acosh(ax));
            return DbOfOnePlus(epsilon_squared_ * t * t);
        }
        case FilterFamily::kElliptic: {
            const long double r = elliptic_.R(ax);
            return DbOfOnePlus(epsilon_squared_ * r * r);
        }
        // Families built by FromLossPolynomial land here, and loss_ is read from the highest
        // coefficient down.
        default: {
            // Horner in x^2.
            const long double x2 = ax * ax;
            long double e = 0.0L;
            for (auto c = loss_.rbegin(); c != loss_.rend(); ++c) e = e * x2 + *c;
            // A rounding-negative E is clamped, so the result never falls below 0 dB.
            return DbOfOnePlus(std::fmax(e, 0.0L));
        }
    }
}

}  // namespace vesk
