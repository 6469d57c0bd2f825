// vesk.check_limits and vesk.yield_: a circuit against a limit file,
// as `vesk check --spec` and `vesk yield` check it.
#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>

#include "analysis/limit_quantities.h"
#include "analysis/limit_check.h"
#include "circuit/limit_lines.h"
#include "python/circuit_object.h"
#include "python/port_choice.h"

namespace vesk::python {

// What a limit file is checked on: the circuit's ladder and the file's
// limit lines, the ports as the keywords chose them.
struct LimitArguments {
    CircuitValues circuit;
    LimitFile limit_file;
    ResponseSetting setting;
};

// Raises vesk.RefusedError, with the command line's message, for a section
// type the analysis refuses, a ladder without end resistors when the ports
// are at them, and a limit file it does not read, in that order.
LimitArguments LimitArgumentsOf(const CircuitObject& circuit, const std::filesystem::path& limit_file_path,
                              const PortChoice& ports);

// A vesk.LimitResult: the line as the file gives it and its outcome.
pybind11::object LimitResultOf(const LimitLine& line, const LimitOutcome& outcome);

void AddLimitFunctions(pybind11::module_& module);

}  // namespace vesk::python
