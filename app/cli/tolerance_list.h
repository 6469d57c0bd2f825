// The --tolerance list of yield: KIND=NUMBER[%] items, comma-separated, KIND
// one of R, L and C, as in "R=1%,L=5%,C=5%".
#pragma once

#include <optional>
#include <string_view>

#include "analysis/tolerances.h"

namespace vesk {

// Nothing when an item is malformed, names a kind twice, or gives a number
// that is not finite or is below 0. A number with % is in percent, one
// without it a fraction; numbers take SI prefixes.
std::optional<ToleranceDefaults> ToleranceList(std::string_view text);

}  // namespace vesk
