// The analyses: sweep, freq and wave, and the classes of their results.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void AddAnalysisFunctions(pybind11::module_& module);

}  // namespace vesk::python
