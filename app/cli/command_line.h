#pragma once

#include <QStringList>

namespace vesk {

// Runs `vesk check|freq|wave FILE ...`; `arguments` starts with the program
// name. Returns the exit status: 0 done, 1 input refused, 2 usage error.
int ExecuteCommandLine(const QStringList& arguments);

// True when the arguments ask for a picture, which needs a GUI application
// object (fonts) rather than a core one.
bool CommandLineNeedsGui(const QStringList& arguments);

}  // namespace vesk
