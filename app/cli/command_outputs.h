#pragma once

#include <functional>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/output_file.h"
#include "plot/canvas.h"
#include "plot/picture.h"

namespace vesk {

// The texts a command may write, each made only when it is written: the CSV
// streamed into its file, the Touchstone text made whole.
struct TextOutputs {
    std::function<void(OutputFile& csv)> write_csv;
    std::function<std::string()> make_touchstone;  // freq only
};

// Writes the texts a freq or wave command asks for, each file whole or not
// at all: the CSV (to standard output when no other output is asked for),
// then the Touchstone file. Returns the exit status; a failure is reported.
int WriteTextOutputs(const CommandLine& command, const TextOutputs& texts);

// The picture `draw` draws, recorded for the -o file. A PNG's lines are
// pixels, so its dense curves are thinned as they are recorded: the same
// pixels from a small fraction of the operations. An SVG keeps every line.
Picture RecordOutputPicture(const CommandLine& command, const std::function<void(Canvas&)>& draw);

// Writes the picture of -o, if asked for; returns the exit status as above.
int WritePictureOutput(const CommandLine& command, const Picture& picture, const PictureWriter& write_picture);

// Both, texts first.
int WriteRequestedOutputs(const CommandLine& command, const TextOutputs& texts, const Picture& picture,
                          const PictureWriter& write_picture);

}  // namespace vesk
