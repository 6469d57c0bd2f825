// The entry point of the GUI library that the vesk program loads on demand.
#include <QGuiApplication>

#include <cstdlib>

#include "app/cli/argument_bytes.h"
#include "app/cli/command_line.h"
#include "app/cli/gui_module.h"
#include "app/cli/quiet_messages.h"
#include "app/export/picture_export.h"
#include "app/window/run_window.h"

namespace vesk {
namespace {

int RunCommandLineWithGui(int argc, char* argv[]) {
    InstallQuietMessageHandler();
    // Pictures need fonts, hence a GUI application, but never a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    // The application object may have taken its own options out of argv.
    return ExecuteCommandLine(ArgumentsFromBytes(argc, argv));
}

constexpr GuiModule kModule{&RunWindow, &RunCommandLineWithGui, &ExportPicture};

}  // namespace
}  // namespace vesk

extern "C" __attribute__((visibility("default"))) const vesk::GuiModule* vesk_gui_module() { return &vesk::kModule; }
