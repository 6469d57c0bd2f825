#pragma once

#include <functional>
#include <string>

#include "app/cli/commands.h"
#include "plot/picture.h"

namespace vesk {

// Writes what a freq or wave command asks for: the CSV made by `make_csv`
// (to standard output when neither --csv nor -o is given), then `picture`
// when -o is given. Returns the exit status; a failure is reported.
int WriteRequestedOutputs(const CommandLine& command, const std::function<std::string()>& make_csv,
                          const Picture& picture, const PictureWriter& write_picture);

}  // namespace vesk
