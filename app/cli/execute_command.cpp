/*
 * Sends a parsed command line to the runner for its kind and holds the shared error reporting.
 * ReportError ends each message with one newline, adding it only when missing, and flushes
 * standard error so messages keep their order.
 */
#include <cassert>
#include <iostream>

#include "app/cli/commands.h"
#include "app/cli/refusal_text.h"

namespace vesk {

void ReportError(const std::string& message) {
    std::cerr << message;
    // An empty message still prints a newline, so it shows as a blank line.
    if (message.empty() || message.back() != '\n') std::cerr << '\n';
    std::cerr.flush();
}

NoticeSink ReportNotices(const std::string& file) {
    // The file name is captured by value, so the sink stays valid after the caller's string is
    // gone.
    return [file](const Notice& notice) { ReportError(CommandLineText(file, notice)); };
}

int PointToHelp() {
    std::cerr << "Try 'vesk --help'.\n" << std::flush;
    return kExitUsage;
}

int ExecuteCommand(const CommandLine& command, const PictureWriter& write_picture) {
    switch (command.kind) {
        case CommandKind::kCheck:
            // A limit file given with --spec makes check a limit check instead of the plain check.
            return command.limit_file.empty() ? RunCheckCommand(command) : RunLimitCheckCommand(command);
        case CommandKind::kFreq:
            return RunFreqCommand(command, write_picture);
        case CommandKind::kWave:
            return RunWaveCommand(command, write_picture);
        case CommandKind::kSnap:
            return RunSnapCommand(command);
        case CommandKind::kDesign:
            return RunDesignCommand(command.design);
        case CommandKind::kYield:
            return RunYieldCommand(command);
        case CommandKind::kWindow:
        case CommandKind::kHelp:
        case CommandKind::kVersion:
        case CommandKind::kListWords:
            break;
    }
    // Reaching here with one of these kinds is a program error; without assertions the usage
    // status is returned.
    assert(!"the window, help, version and word lists are not headless commands");
    return kExitUsage;
}

}  // namespace vesk
