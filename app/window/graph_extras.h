// What the window adds to a frequency graph besides the file's own curve:
// a limit file's limit lines and verdict, the band its toleranced parts
// sweep through, other files to compare with, and the previous curve.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "circuit/limit_lines.h"

namespace vesk {

struct GraphExtras {
    std::shared_ptr<const LimitFile> limit_file;  // none: no limit lines
    bool yield_band = false;  // with a limit file: the Monte Carlo band where the file has tolerances
    std::vector<std::string> compared_paths;    // each drawn in its own colour
    std::shared_ptr<const FrequencyAnalysis> trace;  // the previous curve, drawn faintly
};

}  // namespace vesk
