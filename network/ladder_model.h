// The ladder as a value: its sections, input side first, each with its kind
// and component values. The maths takes this, never the file's record.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "network/element_type.h"

namespace vesk {

// One section of the ladder. Which of R, L1 and C1 it uses depends on `kind`.
struct Section {
    // The code as the file gives it; FindTypeError finds one outside the
    // known kinds, and a ladder is evaluated only after it found none.
    ElementType kind = ShuntResistor;
    double R = 0.0;   // ohms
    double L1 = 0.0;  // henries
    double C1 = 0.0;  // farads

    // Attributes no formula reads yet: their defaults are the ideal
    // components, so they change no result.
    double Q_L1 = std::numeric_limits<double>::infinity();  // quality factor of L1; infinite: lossless
    double Q_C1 = std::numeric_limits<double>::infinity();  // quality factor of C1; infinite: lossless
    std::optional<double> Q_reference_hz;                    // where Q holds; none: at every frequency
    std::optional<double> tolerance;                         // relative spread of the values; none: exact

    friend bool operator==(const Section&, const Section&) = default;
};

struct Ladder {
    std::vector<Section> sections;  // section 0 at the input (source) side

    friend bool operator==(const Ladder&, const Ladder&) = default;
};

}  // namespace vesk
