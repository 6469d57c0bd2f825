#pragma once

namespace vesk {

// Opens the main window and runs it until it is closed; returns the exit status.
int RunWindow(int argc, char* argv[]);

}  // namespace vesk
