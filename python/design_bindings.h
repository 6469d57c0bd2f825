// vesk.design: a filter designed and proved as `vesk design` does it.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void AddDesignFunction(pybind11::module_& module);

}  // namespace vesk::python
