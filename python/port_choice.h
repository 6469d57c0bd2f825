// The ports of the S-parameter quantities as the keywords z0 and
// terminations choose them: z0 ohms at both (50 when not given), which the
// analyses take as any finite number of ohms above 0, or the circuit's end
// resistors with terminations, which z0 may not go with.
#pragma once

#include <pybind11/pybind11.h>

#include <cmath>
#include <optional>
#include <string>

#include "analysis/frequency_analysis.h"
#include "python/float_repr.h"

namespace vesk::python {

struct PortChoice {
    double z0 = FrequencyRequest{}.z0;  // the command line's default
    bool terminations = false;
};

// Raises ValueError for a z0 the ports cannot have, and for z0 together
// with terminations.
inline PortChoice PortChoiceOf(const std::optional<double>& z0, bool terminations) {
    if (!z0) return {.terminations = terminations};
    if (!(*z0 > 0.0) || !std::isfinite(*z0)) {
        throw pybind11::value_error("z0 needs a finite number of ohms above 0, not " + FloatRepr(*z0));
    }
    if (terminations) {
        throw pybind11::value_error(
            "z0 and terminations both set the ports: terminations takes the file's end resistors");
    }
    return {.z0 = *z0, .terminations = false};
}

}  // namespace vesk::python
