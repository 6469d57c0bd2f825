// The command line of the vesk program, parsed once from its argument bytes
// before anything else starts, with one set of rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/frequency_sweep.h"
#include "analysis/quantity_table.h"
#include "app/cli/design_command_line.h"
#include "analysis/standard_values.h"
#include "network/e_series.h"
#include "analysis/random_draws.h"
#include "analysis/tolerances.h"
#include "analysis/yield_run.h"
#include "plot/frequency_views.h"

namespace vesk {

enum class CommandKind { kWindow, kCheck, kFreq, kWave, kSnap, kDesign, kYield, kHelp, kVersion, kListWords };

// What yield takes besides the limit file and the ports.
struct YieldOptions {
    std::int64_t runs = 1000;                                   // --runs
    std::uint64_t seed = 1;                                     // --seed
    Distribution distribution = Distribution::kUniform;        // --distribution
    ToleranceDefaults tolerances;                               // --tolerance
    bool worst_case = false;                                    // --worst-case
    std::optional<double> min_yield_percent;                    // --min-yield
};

// The word lists that --list-words prints, one word a line.
enum class WordList { kViews, kColumns, kSeries, kKinds };

struct CommandLine {
    CommandKind kind = CommandKind::kWindow;
    std::string file;        // the circuit file; may be empty for the window
    std::string csv;         // --csv: where the data go ("-" for standard output), or empty
    std::string image;       // -o: a .png or .svg picture, or empty
    bool json = false;       // check --json
    FrequencySweep sweep;    // freq: --from, --to, --points, --sweep
    std::vector<const FrequencyQuantity*> columns{&kLevelQuantity};  // freq --columns
    std::string touchstone;  // freq --touchstone: an .s2p file, or empty
    double z0 = 50.0;        // --z0: the reference impedance in ohms of the Touchstone file and the ports
    bool terminations = false;  // --terminations: the file's end resistors are the ports
    PartOptions parts;       // freq and wave: --ideal, --inductor-q, --capacitor-q
    std::string limit_file;  // check, freq and yield --spec: the limit file, or empty
    YieldOptions yield;      // yield
    FrequencyViewOptions view;  // freq -o: --view, --ymin, --ymax
    std::vector<std::string> compare;  // freq and wave --compare: other circuit files drawn with FILE's
    ESeries series = ESeries::E24;     // snap --series
    ComponentKinds kinds;              // snap --kinds
    std::string snapped = "-";         // snap -o: where the new text goes
    WordList word_list = WordList::kViews;  // --list-words
    DesignCommand design;    // design: its request and output

    // The frequency analysis needs the chain quantities.
    bool NeedsChain() const;
    // A --columns word names a quantity of the ports (s11, s21, vswr).
    bool HasSParameterColumn() const;
    // The picture of -o shows a quantity of the ports (--view return_loss).
    bool DrawsPorts() const;
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string problem;  // what is wrong with the arguments when there is no command
};

// `arguments` are the program's arguments after its name, as bytes.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The words of --view, --columns, --series or --kinds, in the order the usage
// text gives them.
std::vector<std::string_view> ListedWords(WordList list);

// What `vesk --help` prints.
std::string UsageText();

}  // namespace vesk
