// The headless commands of the vesk program.
#pragma once

#include <functional>
#include <string>

#include "analysis/read_and_analyse.h"
#include "app/cli/command_line.h"
#include "app/cli/output_failure.h"
#include "plot/picture.h"

namespace vesk {

// Exit statuses of the command line.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputRefused = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitLimitFails = 3;  // a limit line of the limit file is broken

// Writes a picture as PNG or SVG to a path. Only given when a picture is
// asked for.
using PictureWriter = std::function<OutputResult(const Picture& picture, const std::string& path)>;

// Runs check, freq, wave, snap, design or yield; returns the exit status.
int ExecuteCommand(const CommandLine& command, const PictureWriter& write_picture);

int RunCheckCommand(const CommandLine& command);
int RunFreqCommand(const CommandLine& command, const PictureWriter& write_picture);
int RunWaveCommand(const CommandLine& command, const PictureWriter& write_picture);
int RunSnapCommand(const CommandLine& command);
int RunDesignCommand(const DesignCommand& command);
int RunLimitCheckCommand(const CommandLine& command);  // check --spec
int RunYieldCommand(const CommandLine& command);

// Prints a message on standard error, ending it with a line feed.
void ReportError(const std::string& message);

// Prints each warning and refusal about `file` on standard error.
NoticeSink ReportNotices(const std::string& file);

// Points to the usage on standard error after a usage error's message (the
// whole usage would bury the message); returns the exit status of a usage
// error.
int PointToHelp();

}  // namespace vesk
