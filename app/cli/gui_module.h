// The window and the picture exporters live in a shared library that is
// loaded only when a command needs them: loading Qt's GUI libraries at every
// start would more than double the time of each headless command.
#pragma once

#include <string>

#include "plot/picture.h"

namespace vesk {

struct GuiModule {
    // Opens the main window and runs it until it is closed.
    int (*run_window)(int argc, char* argv[]);
    // Runs a headless command that draws a picture: it needs fonts, hence a
    // GUI application object, but no display.
    int (*run_command_line)(int argc, char* argv[]);
    // Writes a picture as PNG or SVG; an empty result means written.
    std::string (*export_picture)(const Picture& picture, const std::string& path);
};

// Loads the library next to the program (in the build tree) or in its
// installed place. Returns null with a message in `error` when it cannot.
const GuiModule* LoadGuiModule(std::string& error);

}  // namespace vesk

// The library's one entry point.
extern "C" const vesk::GuiModule* vesk_gui_module();
