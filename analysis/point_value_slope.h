// The exact derivative of a limit line's point value with respect to one
// component value, at one frequency: from the chain matrix differentiated by
// that value (chain_value_derivative.h).
#pragma once

#include "analysis/limit_quantities.h"
#include "analysis/tolerances.h"

namespace vesk {

// d/dx of PointValue(quantity, ...) at frequency f > 0 with x the value's
// field of its section: dB, seconds or the VSWR per unit of x. Not finite
// where the point value has no derivative (an open or short section, A or
// S11 at 0).
double PointValueSlope(const Ladder& ladder, LimitQuantity quantity, double f, const ResponseSetting& setting,
                       const ToleratedValue& value);

}  // namespace vesk
