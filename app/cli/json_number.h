// Numbers in the JSON that check writes.
#pragma once

#include <cmath>

#include <nlohmann/json.hpp>

#include "circuit/number_text.h"

namespace vesk {

using Json = nlohmann::ordered_json;

// JSON has no infinities: they are written as the strings "inf" and "-inf"
// (and NaN as "nan").
inline Json JsonNumber(double value) { return std::isfinite(value) ? Json(value) : Json(Shortest(value)); }

}  // namespace vesk
