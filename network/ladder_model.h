// The ladder as a value: its sections, input side first, each with its kind
// and component values. The maths takes this, never the file's record.
#pragma once

#include <limits>
#include <vector>

#include "network/element_type.h"

namespace vesk {

// The loss of an inductor or a capacitor, as its quality factor Q. With Q
// alone it is the same at every frequency: an inductor's series resistance
// w*L/Q, a capacitor's parallel conductance w*C/Q. With a frequency the
// resistance or conductance is fixed at its value there.
// Plain doubles, so that a section stays small for the kernel's loops.
struct Loss {
    double Q = std::numeric_limits<double>::infinity();  // infinite: lossless
    double at_hz = 0.0;                                   // where Q holds, > 0; 0: at every frequency

    bool lossless() const { return Q == std::numeric_limits<double>::infinity(); }

    friend bool operator==(const Loss&, const Loss&) = default;
};

// The relative spread that each value's line gives (0.01 for 1 %). 0: the
// line gives none, so the default for its kind of component applies;
// kExactValue: the line says the value is exact (tol 0%), whatever the
// default.
struct Tolerances {
    static constexpr double kExactValue = -1.0;

    double R = 0.0;
    double L1 = 0.0;
    double C1 = 0.0;

    friend bool operator==(const Tolerances&, const Tolerances&) = default;
};

// One section of the ladder. Which of R, L1 and C1 it uses depends on `kind`.
struct Section {
    // The code as the file gives it; FindTypeError finds one outside the
    // known kinds, and a ladder is evaluated only after it found none.
    ElementType kind = ShuntResistor;
    double R = 0.0;   // ohms
    double L1 = 0.0;  // henries
    double C1 = 0.0;  // farads

    // The defaults are the ideal components.
    Loss L1_loss;  // of the inductor L1
    Loss C1_loss;  // of the capacitor C1
    Tolerances tolerance;

    friend bool operator==(const Section&, const Section&) = default;
};

struct Ladder {
    std::vector<Section> sections;  // section 0 at the input (source) side

    friend bool operator==(const Ladder&, const Ladder&) = default;
};

}  // namespace vesk
