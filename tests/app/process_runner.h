// Runs the vesk binary as a separate process and captures what it says.
#pragma once

#include <string>
#include <vector>

namespace vesk::testing {

struct ProcessResult {
    int exit_status = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs the vesk binary under test with `arguments`, standard input empty.
// `environment` entries ("NAME=value") are added to the current environment.
ProcessResult RunVesk(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});

}  // namespace vesk::testing
