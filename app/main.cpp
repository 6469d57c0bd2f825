// The vesk program: with no command it opens the window; with a command it
// works headless, without a display. The arguments are parsed once, first;
// only the window and the pictures load Qt's GUI libraries (gui_module.h).
#include <malloc.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/gui_module.h"
#include "app/version.h"

namespace {

// A headless command runs once and exits. Its large blocks (the reader's
// draft, FFTW's tables) are kept in the heap when freed, for the next ones to
// reuse, rather than handed back to the kernel: mapping fresh pages costs more
// here than most of the work done on them.
void KeepFreedMemoryForReuse() {
    constexpr int kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

int UsageError(const std::string& problem) {
    std::cerr << "vesk: " << problem << '\n';
    return vesk::PointToHelp();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vesk::ParsedCommandLine parsed = vesk::ParseCommandLine(arguments);
    if (!parsed.command) return UsageError(parsed.problem);
    const vesk::CommandLine& command = *parsed.command;
    switch (command.kind) {
        case vesk::CommandKind::kHelp:
            std::cout << vesk::UsageText();
            return vesk::kExitSuccess;
        case vesk::CommandKind::kListWords:
            for (const std::string_view word : vesk::ListedWords(command.word_list)) std::cout << word << '\n';
            return vesk::kExitSuccess;
        case vesk::CommandKind::kVersion:
            std::cout << "vesk " << vesk::kVersion << '\n';
            return vesk::kExitSuccess;
        default:
            break;
    }
    const char* program = argc > 0 ? argv[0] : "vesk";
    if (command.kind == vesk::CommandKind::kWindow) {
        std::string error;
        const vesk::GuiModule* gui = vesk::LoadGuiModule(error);
        if (gui == nullptr) {
            std::fprintf(stderr, "vesk: %s\n", error.c_str());
            return vesk::kExitUsage;
        }
        return gui->run_window(program, command.file);
    }
    KeepFreedMemoryForReuse();
    // A picture is analysed and recorded like everything else; Qt's GUI
    // libraries are loaded only to write it, once the rest is done.
    const auto write_picture = [program](const vesk::Picture& picture, const std::string& path) {
        std::string error;
        const vesk::ExportModule* exporters = vesk::LoadExportModule(error);
        if (exporters == nullptr) {
            return vesk::OutputResult(vesk::OutputFailure{vesk::OutputFailureKind::NoExporter, path, 0, error});
        }
        return exporters->export_picture(program, picture, path);
    };
    return vesk::ExecuteCommand(command, write_picture);
}
