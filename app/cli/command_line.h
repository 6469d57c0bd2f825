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
#include "plot/frequency_views.h"

namespace vesk {

enum class CommandKind { kWindow, kCheck, kFreq, kWave, kHelp, kVersion, kListWords };

// The word lists that --list-words prints, one word a line.
enum class WordList { kViews, kColumns };

struct CommandLine {
    CommandKind kind = CommandKind::kWindow;
    std::string file;        // the circuit file; may be empty for the window
    std::string csv;         // --csv: where the data go ("-" for standard output), or empty
    std::string image;       // -o: a .png or .svg picture, or empty
    bool json = false;       // check --json
    FrequencySweep sweep;    // freq: --from, --to, --points, --sweep
    std::vector<const FrequencyQuantity*> columns{&kLevelQuantity};  // freq --columns
    std::string touchstone;  // freq --touchstone: an .s2p file, or empty
    double z0 = 50.0;        // freq --z0: the ports' reference impedance in ohms
    bool terminations = false;  // freq --terminations: the file's end resistors are the ports
    PartOptions parts;       // freq and wave: --ideal, --inductor-q, --capacitor-q
    FrequencyViewOptions view;  // freq -o: --view, --ymin, --ymax
    WordList word_list = WordList::kViews;  // --list-words

    // The frequency analysis needs the chain quantities.
    bool NeedsChain() const;
    // A --columns word names a quantity of the ports (s11, s21, vswr).
    bool HasSParameterColumn() const;
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string problem;  // what is wrong with the arguments when there is no command
};

// `arguments` are the program's arguments after its name, as bytes.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The words of --view or --columns, in the order the usage text gives them.
std::vector<std::string_view> ListedWords(WordList list);

// What `vesk --help` prints.
std::string UsageText();

}  // namespace vesk
