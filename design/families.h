// Each family's response and prototype by its order: the one place that
// dispatches on the family.
#pragma once

#include "design/design_request.h"
#include "design/lowpass_response.h"
#include "design/prototype.h"

namespace vesk {

LowpassResponse ResponseOf(const DesignRequest& request, int order);

// The load ratio must suit the order (see DesignFilter's refusals).
Prototype PrototypeOf(const DesignRequest& request, int order, long double load_ratio);

// The smallest order of the family's range whose response is at least
// `attenuation_db` down at the normalised frequency x (above 1); nothing
// when even the highest is not.
std::optional<int> SmallestOrderReaching(const DesignRequest& request, long double x, double attenuation_db);

}  // namespace vesk
