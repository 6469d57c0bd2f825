/*
 * Dispatches a request's family to its low-pass response or ladder prototype at a given order, and
 * searches for the smallest order meeting an attenuation. Butterworth and Chebyshev use closed
 * forms, while Bessel and Legendre build a loss polynomial and go through all-pole synthesis.
 * Elliptic designs its parameters and synthesises from them. The elliptic branches dereference
 * request.attenuation, so an elliptic request must carry one. SmallestOrderReaching walks
 * OrderRangeOf from lowest to highest, evaluating each candidate with ResponseOf or, for elliptic,
 * with EllipticStopbandDb.
 */
#include "design/families.h"

#include <cassert>

#include "design/all_pole_losses.h"
#include "design/elliptic_response.h"
#include "design/ladder_synthesis.h"

namespace vesk {
namespace {

LowpassResponse AllPoleResponse(FilterFamily family, int order, const Polynomial& loss) {
    // The loss coefficients are copied into a long double vector for the response.
    return LowpassResponse::FromLossPolynomial(family, order, std::vector<long double>(loss.begin(), loss.end()));
}

}  // namespace

LowpassResponse ResponseOf(const DesignRequest& request, int order) {
    switch (request.family) {
        case FilterFamily::kButterworth:
            return LowpassResponse::Butterworth(order);
        case FilterFamily::kChebyshev:
            return LowpassResponse::Chebyshev(order, request.ripple);
        case FilterFamily::kBessel:
            return AllPoleResponse(FilterFamily::kBessel, order, BesselLoss(order));
        case FilterFamily::kLegendre:
            return AllPoleResponse(FilterFamily::kLegendre, order, LegendreLoss(order));
        case FilterFamily::kElliptic:
            return LowpassResponse::Elliptic(EllipticDesign(order, request.ripple, *request.attenuation));
        default:
            break;
    }
    // Only a family outside the cases above gets here: debug builds stop, others get a Butterworth
    // response.
    assert(!"a family without a response");
    return LowpassResponse::Butterworth(order);
}

Prototype PrototypeOf(const DesignRequest& request, int order, long double load_ratio) {
    switch (request.family) {
        case FilterFamily::kButterworth:
            return ButterworthPrototype(order, load_ratio, request.first);
        case FilterFamily::kChebyshev:
            return ChebyshevPrototype(order, request.ripple, load_ratio, request.first);
        case FilterFamily::kBessel:
            return SynthesiseAllPole(BesselLoss(order), load_ratio, request.first);
        case FilterFamily::kLegendre:
            return SynthesiseAllPole(LegendreLoss(order), load_ratio, request.first);
        case FilterFamily::kElliptic:
            return SynthesiseElliptic(EllipticDesign(order, request.ripple, *request.attenuation), load_ratio,
                                      request.first);
        default:
            break;
    }
    // As in ResponseOf, an unhandled family asserts; otherwise an empty prototype is returned.
    assert(!"a family without a prototype");
    return {};
}

std::optional<int> SmallestOrderReaching(const DesignRequest& request, long double x, double attenuation_db) {
    const OrderRange range = OrderRangeOf(request.family);
    for (int n = range.lowest; n <= range.highest; ++n) {
        // Families limited to odd orders skip every even n.
        if (range.odd_only && n % 2 == 0) continue;
        // An elliptic order is designed to reach the attenuation exactly, at
        // its own stopband edge: it must lie at or inside x.
        const long double reached = request.family == FilterFamily::kElliptic
                                        ? EllipticStopbandDb(n, request.ripple, 1.0L / x)
                                        : ResponseOf(request, n).AttenuationDb(x);
        // The first n in rising order wins, so the result is the smallest passing order; when no
        // order in the range passes, nullopt.
        if (reached >= attenuation_db) return n;
    }
    return std::nullopt;
}

}  // namespace vesk
