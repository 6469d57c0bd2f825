// Python's own text of a float, the shortest that reads back the same, for
// representations and messages.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace vesk::python {

inline std::string FloatRepr(double value) { return pybind11::repr(pybind11::float_(value)).cast<std::string>(); }

}  // namespace vesk::python
