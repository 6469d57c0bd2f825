#include "analysis/quantity_table.h"

#include <cmath>
#include <numbers>

namespace vesk {

const FrequencyQuantity* FrequencyQuantityNamed(std::string_view word) {
    for (const FrequencyQuantity* quantity : kFrequencyQuantities) {
        if (quantity->word == word) return quantity;
    }
    return nullptr;
}

bool HoldsQuantity(const FrequencyAnalysis& analysis, const FrequencyQuantity& quantity) {
    return quantity.points(analysis) == analysis.frequencies.size();
}

double ReadingAt(const QuantityReading& reading, const FrequencyAnalysis& analysis, std::size_t b) {
    QuantityNumbers n;
    reading.quantity->read(analysis, b, n);
    switch (reading.reading) {
        case Reading::kValue:
            return n[0];
        case Reading::kNegated:
            return -n[0];
        case Reading::kMagnitude:
            return std::hypot(n[0], n[1]);
        case Reading::kArgumentDegrees:
            return std::atan2(n[1], n[0]) * (180.0 / std::numbers::pi);
    }
    return n[0];
}

std::string_view ReadingUnit(const QuantityReading& reading) {
    return reading.reading == Reading::kArgumentDegrees ? kPhaseQuantity.unit : reading.quantity->unit;
}

}  // namespace vesk
