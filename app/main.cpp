// The vesk program: with no arguments it opens the window; with a command it
// works headless, without a display. Only the window and the pictures load
// Qt's GUI libraries (see gui_module.h).
#include <QCoreApplication>

#include <cstdio>

#include "app/cli/argument_bytes.h"
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/gui_module.h"
#include "app/cli/quiet_messages.h"

int main(int argc, char* argv[]) {
    const bool open_window = argc <= 1;
    if (open_window || vesk::CommandLineNeedsGui(vesk::ArgumentsFromBytes(argc, argv))) {
        std::string error;
        const vesk::GuiModule* gui = vesk::LoadGuiModule(error);
        if (gui == nullptr) {
            std::fprintf(stderr, "vesk: %s\n", error.c_str());
            return open_window ? vesk::kExitUsage : vesk::kExitInputRefused;
        }
        return open_window ? gui->run_window(argc, argv) : gui->run_command_line(argc, argv);
    }
    vesk::InstallQuietMessageHandler();
    QCoreApplication application(argc, argv);
    // The application object may have taken its own options out of argv.
    return vesk::ExecuteCommandLine(vesk::ArgumentsFromBytes(argc, argv));
}
