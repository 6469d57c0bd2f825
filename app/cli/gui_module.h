// The window and the picture exporters live in shared libraries that are
// loaded only when a command needs them: loading Qt's GUI libraries at every
// start would more than double the time of each headless command. The
// exporters need Qt Gui and Svg only; the window adds Qt Widgets.
#pragma once

#include <string>

#include "app/cli/commands.h"
#include "app/cli/output_failure.h"

namespace vesk {

struct GuiModule {
    // Opens the main window, on `file` unless it is empty, and runs it until
    // it is closed. `program` is the program's name for Qt; Qt sees no other
    // argument.
    int (*run_window)(const char* program, const std::string& file);
};

struct ExportModule {
    // Writes a recorded picture as PNG or SVG, whole or not at all, with a
    // GUI application object made for it (fonts), but no display.
    OutputResult (*export_picture)(const char* program, const Picture& picture, const std::string& path);
};

// Load the window's library (libvesk_gui.so) or the exporters' library
// (libvesk_export.so) from next to the program (in the build tree) or from
// its installed place. Return null with a message in `error` when they cannot.
const GuiModule* LoadGuiModule(std::string& error);
const ExportModule* LoadExportModule(std::string& error);

}  // namespace vesk

// Each library's one entry point.
extern "C" const vesk::GuiModule* vesk_gui_module();
extern "C" const vesk::ExportModule* vesk_export_module();
