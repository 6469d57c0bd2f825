// What check --spec, freq --spec and yield read before they work: the
// circuit's ladder and settings, and the limit file.
#pragma once

#include <optional>

#include "analysis/circuit_values.h"
#include "analysis/limit_quantities.h"
#include "app/cli/command_line.h"
#include "circuit/limit_lines.h"

namespace vesk {

struct LimitInputs {
    CircuitValues circuit;  // its ladder has passed FindTypeError
    LimitFile limit_file;
    ResponseSetting setting;  // the file's gain correction, the ports of the command (--z0 or --terminations)
};

// Reads FILE, then SPEC; on a refusal (with --terminations, a FILE without
// end resistors too) reports it on standard error and returns nothing (exit
// status 1). The circuit's warnings are reported too.
std::optional<LimitInputs> LoadLimitInputs(const CommandLine& command);

}  // namespace vesk
