// What the module tells the caller, in the command line's English: a refusal
// raises vesk.RefusedError (a ValueError), a warning is issued as a Python
// warning of class vesk.VeskWarning. The GIL must be held.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "analysis/read_and_analyse.h"

namespace vesk::python {

// Adds RefusedError and VeskWarning to the module.
void AddNoticeClasses(pybind11::module_& module);

// Raises vesk.RefusedError with `text` as its message.
[[noreturn]] void RaiseRefused(const std::string& text);

// Issues `text` as a vesk.VeskWarning; raises when the warning filters turn
// it into an error.
void Warn(const std::string& text);

// Warns or raises, the text naming `source` as the command line names the
// file.
void Tell(const std::string& source, const Notice& notice);

}  // namespace vesk::python
