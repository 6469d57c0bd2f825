// The circuit's classes (Settings, Section, Circuit) and the functions that
// read and write circuit files.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void AddCircuitClasses(pybind11::module_& module);
void AddCircuitFileFunctions(pybind11::module_& module);

}  // namespace vesk::python
