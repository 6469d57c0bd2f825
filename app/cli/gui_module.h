// The window and the picture exporters live in a shared library that is
// loaded only when a command needs them: loading Qt's GUI libraries at every
// start would more than double the time of each headless command.
#pragma once

#include <functional>
#include <string>

#include "app/cli/commands.h"

namespace vesk {

struct GuiModule {
    // Opens the main window, on `file` unless it is empty, and runs it until
    // it is closed. `program` is the program's name for Qt; Qt sees no other
    // argument.
    int (*run_window)(const char* program, const std::string& file);
    // Runs a headless command that draws a picture: it needs fonts, hence a
    // GUI application object, but no display. `command` gets the writer of
    // PNG and SVG files.
    int (*run_with_pictures)(const char* program, const std::function<int(const PictureWriter&)>& command);
};

// Loads the library next to the program (in the build tree) or in its
// installed place. Returns null with a message in `error` when it cannot.
const GuiModule* LoadGuiModule(std::string& error);

}  // namespace vesk

// The library's one entry point.
extern "C" const vesk::GuiModule* vesk_gui_module();
