// The reference impedance of the ports, which the analyses take as any
// finite number of ohms above 0.
#pragma once

#include <pybind11/pybind11.h>

#include <cmath>
#include <string>

#include "python/float_repr.h"

namespace vesk::python {

// Raises ValueError for a z0 the ports cannot have.
inline void CheckReferenceOhms(double z0) {
    if (!(z0 > 0.0) || !std::isfinite(z0)) {
        throw pybind11::value_error("z0 needs a finite number of ohms above 0, not " + FloatRepr(z0));
    }
}

}  // namespace vesk::python
