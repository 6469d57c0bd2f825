#pragma once

#include <string>

namespace vesk {

// Opens the main window and runs it until it is closed; returns the exit
// status. With a `file`, the window draws its frequency characteristic once
// shown. Qt sees only the `program` name.
int RunWindow(const char* program, const std::string& file);

}  // namespace vesk
