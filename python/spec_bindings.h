// vesk.check_spec and vesk.yield_: a circuit against a limit file,
// as `vesk check --spec` and `vesk yield` check it.
#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>

#include "analysis/limit_quantities.h"
#include "analysis/spec_check.h"
#include "circuit/limit_lines.h"
#include "python/circuit_object.h"

namespace vesk::python {

// What a limit file is checked on: the circuit's ladder and the file's
// limit lines, the ports of z0 ohms.
struct SpecArguments {
    CircuitValues circuit;
    LimitFile spec;
    ResponseSetting setting;
};

// Raises vesk.RefusedError, with the command line's message, for a section
// type the analysis refuses and a limit file it does not read, and
// ValueError for a z0 that is no finite number of ohms above 0.
SpecArguments SpecArgumentsOf(const CircuitObject& circuit, const std::filesystem::path& spec_path, double z0);

// A vesk.LimitResult: the line as the file gives it and its outcome.
pybind11::object LimitResultOf(const LimitLine& line, const LimitOutcome& outcome);

void AddSpecFunctions(pybind11::module_& module);

}  // namespace vesk::python
