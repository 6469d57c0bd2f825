// The window's texts for refusals and warnings, one message box each: the
// program's described texts where it has one, Japanese otherwise. None names
// a command-line option: the window has none.
#pragma once

#include <string>

#include "circuit/refusal.h"

namespace vesk {

std::string WindowText(const Refusal& refusal);
std::string WindowText(const Warning& warning);

}  // namespace vesk
