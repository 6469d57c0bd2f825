// Which component values each kind of section reads, as its formula in
// section_kinds.h does: a value a kind does not read changes nothing.
#pragma once

#include "network/element_type.h"

namespace vesk {

struct UsedValues {
    bool R = false;
    bool L1 = false;
    bool C1 = false;

    friend bool operator==(const UsedValues&, const UsedValues&) = default;
};

// None for a code outside the known kinds.
constexpr UsedValues ValuesUsedBy(int type) {
    switch (type) {
        case ShuntResistor:
        case SeriesResistor:
            return {true, false, false};
        case ShuntCapacitor:
        case SeriesCapacitor:
            return {false, false, true};
        case SeriesInductor:
        case ShuntInductor:
            return {false, true, false};
        case SeriesParallelLC:
        case ShuntSeriesLC:
            return {false, true, true};
        default:
            return {};
    }
}

}  // namespace vesk
