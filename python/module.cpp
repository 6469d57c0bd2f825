// The extension vesk._vesk: the core's circuits and analyses for Python. The
// package vesk re-exports it with its pure-Python parts; a new function is
// one binding here (with its docstring) and one line in the type stub.
#include <pybind11/pybind11.h>

#include "python/analysis_bindings.h"
#include "python/circuit_bindings.h"
#include "python/notices.h"

PYBIND11_MODULE(_vesk, module) {
    module.doc() = "The core of Vesk, bound for Python; import the package vesk instead.";
    vesk::python::AddNoticeClasses(module);
    vesk::python::AddCircuitClasses(module);
    vesk::python::AddCircuitFileFunctions(module);
    vesk::python::AddAnalysisFunctions(module);
}
