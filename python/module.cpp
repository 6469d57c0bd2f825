// The extension vesk._vesk: the core's circuits and analyses for Python. The
// package vesk re-exports it with its pure-Python parts; a new function is
// one binding here (with its docstring) and one line in the type stub.
#include <pybind11/pybind11.h>

#include "python/analysis_bindings.h"
#include "python/circuit_bindings.h"
#include "python/design_bindings.h"
#include "python/notices.h"
#include "python/limit_bindings.h"
#include "python/yield_bindings.h"

namespace py = pybind11;

PYBIND11_MODULE(_vesk, module) {
    module.doc() = "The core of Vesk, bound for Python; import the package vesk instead.";
    // The classes and functions are made as the package's own, so that help()
    // and the signatures name them where their users find them: vesk.Circuit.
    const py::object own_name = module.attr("__name__");
    module.attr("__name__") = "vesk";
    vesk::python::AddNoticeClasses(module);
    vesk::python::AddCircuitClasses(module);
    vesk::python::AddCircuitFileFunctions(module);
    vesk::python::AddAnalysisFunctions(module);
    vesk::python::AddDesignFunction(module);
    vesk::python::AddLimitFunctions(module);
    vesk::python::AddYieldFunction(module);
    module.attr("__name__") = own_name;
}
