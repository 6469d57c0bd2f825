// The command line of the vesk program, parsed once from its argument bytes
// before anything else starts, with one set of rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/frequency_sweep.h"
#include "app/cli/frequency_csv.h"
#include "plot/frequency_views.h"

namespace vesk {

enum class CommandKind { kWindow, kCheck, kFreq, kWave, kHelp, kVersion };

struct CommandLine {
    CommandKind kind = CommandKind::kWindow;
    std::string file;        // the circuit file; may be empty for the window
    std::string csv;         // --csv: where the data go ("-" for standard output), or empty
    std::string image;       // -o: a .png or .svg picture, or empty
    bool json = false;       // check --json
    FrequencySweep sweep;    // freq: --from, --to, --points, --sweep
    std::vector<FrequencyColumn> columns{FrequencyColumn::kLevel};  // freq --columns
    std::string touchstone;  // freq --touchstone: an .s2p file, or empty
    double z0 = 50.0;        // freq --z0: the Touchstone reference impedance in ohms
    FrequencyViewOptions view;  // freq -o: --view, --ymin, --ymax

    // The frequency analysis needs the chain quantities.
    bool NeedsChain() const;
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string problem;  // what is wrong with the arguments when there is no command
};

// `arguments` are the program's arguments after its name, as bytes.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What `vesk --help` prints and a usage error shows after its problem.
extern const char* const kUsage;

}  // namespace vesk
