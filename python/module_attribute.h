// The module's own classes, looked up on each use so that the extension
// keeps no Python objects of its own in static storage.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

inline pybind11::object ModuleAttribute(const char* name) {
    return pybind11::module_::import("vesk._vesk").attr(name);
}

}  // namespace vesk::python
