// The headless commands of the vesk program.
#pragma once

#include <string>

namespace vesk {

// Exit statuses of the command line.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputRefused = 1;
inline constexpr int kExitUsage = 2;

struct CommandRequest {
    std::string file;        // the circuit description file
    std::string csv;         // --csv: where the data go ("-" for standard output), or empty
    std::string image;       // -o: a .png or .svg picture, or empty
    bool json = false;       // check --json
};

int RunCheckCommand(const CommandRequest& request);
int RunFreqCommand(const CommandRequest& request);
int RunWaveCommand(const CommandRequest& request);

// Prints a message on standard error, ending it with a line feed.
void ReportError(const std::string& message);

}  // namespace vesk
