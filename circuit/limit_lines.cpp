/*
 * Maps quantities and bounds to their words and back; each quantity lookup scans
 * kLimitQuantityWords in order.
 */
#include "circuit/limit_lines.h"

#include <cassert>

namespace vesk {

const LimitQuantityWord& WordOf(LimitQuantity quantity) {
    for (const LimitQuantityWord& row : kLimitQuantityWords) {
        if (row.quantity == quantity) return row;
    }
    // Reached only by a quantity without a row; with asserts off, the first row is returned.
    assert(!"every quantity has a row");
    return kLimitQuantityWords.front();
}

std::optional<LimitQuantity> LimitQuantityNamed(std::string_view word) {
    for (const LimitQuantityWord& row : kLimitQuantityWords) {
        if (row.word == word) return row.quantity;
    }
    return std::nullopt;
}

std::string_view WordOf(LimitBound bound) { return bound == LimitBound::kMax ? "max" : "min"; }

}  // namespace vesk
