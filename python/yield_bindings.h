// vesk.yield_: how many built ladders meet a limit file when their values
// spread, or whether the worst corner does, as `vesk yield` finds it.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void AddYieldFunction(pybind11::module_& module);

}  // namespace vesk::python
