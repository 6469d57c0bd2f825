/*
 * Finds quantity rows by their word and supplies the helpers that the rows' read functions and the
 * readout use. These cover S-parameters at a sweep point, dB and degrees of a complex value, the
 * VSWR, and how one number is taken from a quantity's numbers.
 */
#include "analysis/quantity_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk {

const FrequencyQuantity* FrequencyQuantityNamed(std::string_view word) {
    // A linear search over kFrequencyQuantities; the first row whose word matches is returned.
    for (const FrequencyQuantity* quantity : kFrequencyQuantities) {
        if (quantity->word == word) return quantity;
    }
    return nullptr;
}

SParameters SParametersAt(const FrequencyAnalysis& analysis, std::size_t b) {
    const auto& limits = analysis.s_at_limit_points;
    // lower_bound needs s_at_limit_points sorted by point. An entry for b takes the place of the
    // S-parameters computed from the chain at b.
    const auto found = std::lower_bound(limits.begin(), limits.end(), b,
                                        [](const FrequencyAnalysis::LimitSParameters& l, std::size_t point) {
                                            return l.point < point;
                                        });
    if (found != limits.end() && found->point == b) return found->s;
    return ComputeSParameters(analysis.chains[b], analysis.ports);
}

void PutDbAndDegrees(Complex s, QuantityNumbers& numbers) {
    // A zero magnitude gives log10(0), which is minus infinity dB.
    numbers[0] = 20.0 * std::log10(std::hypot(s.re, s.im));
    numbers[1] = std::atan2(s.im, s.re) * (180.0 / std::numbers::pi);
}

double Vswr(Complex s11) {
    const double magnitude = std::hypot(s11.re, s11.im);
    return (1.0 + magnitude) / (1.0 - magnitude);
}

bool HoldsQuantity(const FrequencyAnalysis& analysis, const FrequencyQuantity& quantity) {
    // A quantity the analysis lacks has fewer points, for example none when the chain was not
    // computed, so it is not held.
    return quantity.points(analysis) == analysis.frequencies.size();
}

double ReadingAt(const QuantityReading& reading, const FrequencyAnalysis& analysis, std::size_t b) {
    QuantityNumbers n;
    reading.quantity->read(analysis, b, n);
    // The magnitude and argument readings treat the first two numbers as a real and an imaginary
    // part.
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
    // Reached only for a Reading value outside the enum's named ones.
    return n[0];
}

std::string_view ReadingUnit(const QuantityReading& reading) {
    return reading.reading == Reading::kArgumentDegrees ? kPhaseQuantity.unit : reading.quantity->unit;
}

}  // namespace vesk
