#pragma once

#include <functional>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/output_file.h"
#include "plot/picture.h"

namespace vesk {

// The texts a command may write, each made only when it is written: the CSV
// streamed into its file, the Touchstone text made whole.
struct TextOutputs {
    std::function<void(OutputFile& csv)> write_csv;
    std::function<std::string()> make_touchstone;  // freq only
};

// Writes what a freq or wave command asks for, each file whole or not at
// all: the CSV (to standard output when no other output is asked for), the
// Touchstone file, then the picture. Returns the exit status; a failure is
// reported.
int WriteRequestedOutputs(const CommandLine& command, const TextOutputs& texts, const Picture& picture,
                          const PictureWriter& write_picture);

}  // namespace vesk
