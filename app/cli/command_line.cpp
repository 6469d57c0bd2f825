/*
 * Parses the command line into a CommandLine or a usage problem. Parse hands arguments beginning
 * with "design" to ParseDesignCommand. Otherwise Split sorts the arguments into positional words
 * and GivenOptions found in kOptions, and help, version or --list-words end parsing early. The
 * first positional word may name the command. Each option is then checked against its command and
 * against repetition, and applied by Apply, in the order given. Checks that involve several
 * options come after every Apply, and the first problem found is the one returned.
 */
#include "app/cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/tolerance_list.h"
#include "circuit/si_number.h"

namespace vesk {

namespace {

// The options each command takes, by their long name.
enum class Option {
    kOutput,
    kCsv,
    kJson,
    kHelp,
    kVersion,
    kFrom,
    kTo,
    kPoints,
    kSweep,
    kColumns,
    kTouchstone,
    kZ0,
    kView,
    kYMin,
    kYMax,
    kListWords,
    kCompare,
    kSeries,
    kKinds,
    kLimitFile,
    kRuns,
    kSeed,
    kDistribution,
    kTolerance,
    kWorstCase,
    kMinYield,
    kInductorQ,
    kCapacitorQ,
    kIdeal,
    kTerminations,
};

// The commands an option goes with, as a usage error names them.
constexpr std::string_view kAnyCommand = "";
// Allowed matches a command word inside these texts, so each text must contain the word of every
// command it admits. The same text is shown in "goes with" errors.
constexpr std::string_view kCheckOnly = "check";
constexpr std::string_view kFreqAndWave = "freq and wave";
constexpr std::string_view kFreqOnly = "freq";
constexpr std::string_view kSnapOnly = "snap";
constexpr std::string_view kOutputCommands = "freq, wave and snap";

// The most files --compare may add to a picture.
constexpr std::size_t kMostCompared = 8;
constexpr std::string_view kYieldOnly = "yield";
constexpr std::string_view kLimitFileCommands = "check, freq and yield";
constexpr std::string_view kCsvCommands = "freq, wave and yield";

// One row of the option table that Split and Parse read.
struct OptionEntry {
    std::string_view name;  // without the leading "--"
    Option option;
    bool takes_value;
    // Matched by substring against the command word; kAnyCommand, being empty, matches every
    // command.
    std::string_view commands;  // one of the above
    bool repeatable = false;    // may be given more than once
};

// FindOption searches this table in order and returns the first entry whose name matches.
constexpr OptionEntry kOptions[] = {
    {"output", Option::kOutput, true, kOutputCommands},   {"csv", Option::kCsv, true, kCsvCommands},
    {"json", Option::kJson, false, kCheckOnly},        {"help", Option::kHelp, false, kAnyCommand},
    {"version", Option::kVersion, false, kAnyCommand}, {"from", Option::kFrom, true, kFreqOnly},
    {"to", Option::kTo, true, kFreqOnly},              {"points", Option::kPoints, true, kFreqOnly},
    {"sweep", Option::kSweep, true, kFreqOnly},        {"columns", Option::kColumns, true, kFreqOnly},
    {"touchstone", Option::kTouchstone, true, kFreqOnly}, {"z0", Option::kZ0, true, kLimitFileCommands},
    {"view", Option::kView, true, kFreqOnly},          {"ymin", Option::kYMin, true, kFreqOnly},
    {"ymax", Option::kYMax, true, kFreqOnly},
    {"compare", Option::kCompare, true, kFreqAndWave, true},
    {"series", Option::kSeries, true, kSnapOnly},      {"kinds", Option::kKinds, true, kSnapOnly},
    {"spec", Option::kLimitFile, true, kLimitFileCommands},      {"runs", Option::kRuns, true, kYieldOnly},
    {"seed", Option::kSeed, true, kYieldOnly},         {"distribution", Option::kDistribution, true, kYieldOnly},
    {"tolerance", Option::kTolerance, true, kYieldOnly}, {"worst-case", Option::kWorstCase, false, kYieldOnly},
    {"min-yield", Option::kMinYield, true, kYieldOnly},
    {"ymax", Option::kYMax, true, kFreqOnly},          {"terminations", Option::kTerminations, false, kLimitFileCommands},
    {"inductor-q", Option::kInductorQ, true, kFreqAndWave}, {"capacitor-q", Option::kCapacitorQ, true, kFreqAndWave},
    {"ideal", Option::kIdeal, false, kFreqAndWave},
    // For the shell completion and the documentation's tests; not in the usage.
    {"list-words", Option::kListWords, true, kAnyCommand},
};

// value stays empty for options that take none.
struct GivenOption {
    const OptionEntry* entry;
    std::string value;
};

// Parse fills positional_ and options_ through Split, and problem_ holds the message of the latest
// Fail. The parser refers to the arguments without copying them, so they must outlive it.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommandLine Parse();

private:
    bool Split();
    bool TakeLong(std::string_view argument, std::size_t& i);
    // Returns false so that callers can write return Fail(...).
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }
    bool Apply(const GivenOption& given, CommandLine& command);
    std::string UndrawableBound(FrequencyView view) const;
    ParsedCommandLine ParseDesign() const;

    const std::vector<std::string>& arguments_;
    std::vector<std::string> positional_;
    std::vector<GivenOption> options_;
    std::string problem_;
};

// Gives nullptr for a name not in the table, which TakeLong reports as an unknown option.
const OptionEntry* FindOption(std::string_view name) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Only these words start a headless command; any other first word is taken as a file name.
std::optional<CommandKind> CommandNamed(std::string_view word) {
    if (word == "check") return CommandKind::kCheck;
    if (word == "freq") return CommandKind::kFreq;
    if (word == "wave") return CommandKind::kWave;
    if (word == "snap") return CommandKind::kSnap;
    if (word == "yield") return CommandKind::kYield;
    return std::nullopt;
}

std::string Dashed(const OptionEntry& entry) { return "--" + std::string(entry.name); }

// The comparison ignores case, so "plot.PNG" passes. A path shorter than four characters fails.
bool EndsWithImageExtension(std::string_view path) {
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".png" || tail == ".svg";
}

// A decimal number as from_chars reads it, whole and finite.
std::optional<double> FiniteNumber(std::string_view text) {
    // std::from_chars accepts neither leading spaces nor a plus sign. Trailing text such as "1k"
    // is refused by the end check, and "inf" or "nan" by isfinite.
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    // A number that is too large reports an error from from_chars and so gives nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Q[@HZ]: a quality factor above 0 (inf: lossless), optionally with the
// frequency where it holds, finite and above 0; SI prefixes allowed.
std::optional<Loss> LossOption(std::string_view text) {
    // Without '@', substr(0, npos) takes the whole text as Q.
    const std::size_t at = text.find('@');
    const auto q = ParseSiNumber(text.substr(0, at));
    // The negated comparison also refuses NaN, while infinity is accepted as a lossless Q.
    if (!q || !(*q > 0.0)) return std::nullopt;
    // A frequency of 0 marks a Q given without @HZ.
    if (at == std::string_view::npos) return Loss{*q, 0.0};
    const auto hz = ParseSiNumber(text.substr(at + 1));
    // Example: "500@10k" gives a Q of 500 at 10000 Hz. An HZ of 0 or infinity is refused.
    if (!hz || !(*hz > 0.0) || std::isinf(*hz)) return std::nullopt;
    return Loss{*q, *hz};
}

bool Parser::TakeLong(std::string_view argument, std::size_t& i) {
    // Drops the leading "--". Both --name=VALUE and --name VALUE are read here.
    const std::string_view body = argument.substr(2);
    const std::size_t equals = body.find('=');
    const OptionEntry* entry = FindOption(body.substr(0, equals));
    if (entry == nullptr) return Fail("unknown option: " + std::string(argument));
    if (equals != std::string_view::npos) {
        // A flag written with "=" is refused rather than having its value ignored.
        if (!entry->takes_value) return Fail(Dashed(*entry) + " takes no value");
        // "--csv=" yields an empty value. It is accepted here, and Apply decides whether empty is
        // allowed.
        options_.push_back({entry, std::string(body.substr(equals + 1))});
        return true;
    }
    if (!entry->takes_value) {
        options_.push_back({entry, {}});
        return true;
    }
    if (i + 1 >= arguments_.size()) return Fail(Dashed(*entry) + " needs a value");
    // The next argument is taken as the value even if it starts with "-", so "--csv -" reads "-".
    // i moves past the value.
    options_.push_back({entry, arguments_[++i]});
    return true;
}

// Sorts the arguments into options and positional words.
bool Parser::Split() {
    // Options keep their command-line order, which fixes the order of Apply calls and which repeat
    // counts as the second.
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        const std::string_view argument = arguments_[i];
        // A bare "--" fails this size test and falls through to the unknown-option branch.
        if (argument.starts_with("--") && argument.size() > 2) {
            if (!TakeLong(argument, i)) return false;
        } else if (argument == "-o") {
            if (i + 1 >= arguments_.size()) return Fail("-o needs a value");
            options_.push_back({FindOption("output"), arguments_[++i]});
        } else if (argument.starts_with("-o")) {
            // The -oVALUE form: "-oplot.png" gives the value "plot.png".
            options_.push_back({FindOption("output"), std::string(argument.substr(2))});
        } else if (argument == "-h") {
            options_.push_back({FindOption("help"), {}});
        } else if (argument.starts_with("-") && argument != "-") {
            return Fail("unknown option: " + std::string(argument));
        } else {
            positional_.emplace_back(argument);
        }
    }
    return true;
}

// The word of a headless command; empty for the others.
std::string_view CommandWord(CommandKind kind) {
    // Returns an empty word for the window, help, version, design and list-words kinds, which
    // Allowed treats as taking only kAnyCommand options.
    switch (kind) {
        case CommandKind::kCheck:
            return "check";
        case CommandKind::kFreq:
            return "freq";
        case CommandKind::kWave:
            return "wave";
        case CommandKind::kYield:
            return "yield";
        case CommandKind::kSnap:
            return "snap";
        default:
            return {};
    }
}

// An option goes with the commands its list of commands names.
bool Allowed(const OptionEntry& entry, CommandKind kind) {
    // An option with kAnyCommand is allowed everywhere, because an empty string is found at
    // position 0 of any word.
    const std::string_view word = CommandWord(kind);
    if (word.empty()) return entry.commands == kAnyCommand;
    // Example: --z0 with yield is allowed because "yield" occurs in "check, freq and yield".
    return entry.commands.find(word) != std::string_view::npos;
}

// A comma-separated list of column words.
std::optional<std::vector<const FrequencyQuantity*>> ColumnList(std::string_view text) {
    // Columns keep their given order, and a repeated column is kept twice. The first word not
    // found refuses the whole list.
    std::vector<const FrequencyQuantity*> columns;
    while (true) {
        const std::size_t comma = text.find(',');
        const FrequencyQuantity* column = FrequencyQuantityNamed(text.substr(0, comma));
        if (column == nullptr) return std::nullopt;
        columns.push_back(column);
        if (comma == std::string_view::npos) return columns;
        text.remove_prefix(comma + 1);
    }
}

// The lists --list-words names, in the order of WordList.
const std::vector<std::string_view> kWordListNames{"views", "columns", "series", "kinds"};

// The position in kWordListNames is cast to WordList, so the two must keep the same order.
std::optional<WordList> WordListNamed(std::string_view name) {
    for (std::size_t i = 0; i < kWordListNames.size(); ++i) {
        if (kWordListNames[i] == name) return static_cast<WordList>(i);
    }
    return std::nullopt;
}

// A comma-separated list of R, L and C, each at most once.
std::optional<ComponentKinds> KindList(std::string_view text) {
    // Example: "R,C" sets resistors and capacitors. "R,R" is refused because the flag is already
    // set, and an unknown or empty word is refused too.
    ComponentKinds kinds{false, false, false};
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        bool* kind = word == "R" ? &kinds.resistors : word == "L" ? &kinds.inductors : word == "C" ? &kinds.capacitors : nullptr;
        if (kind == nullptr || *kind) return std::nullopt;
        *kind = true;
        if (comma == std::string_view::npos) return kinds;
        text.remove_prefix(comma + 1);
    }
}

// The words as a sentence lists them: "a, b, c or d".
std::string Sentence(const std::vector<std::string_view>& words, std::string_view last_joint) {
    // Example: {"a", "b", "c"} with " or " gives "a, b or c". Two words give "a or b", and one
    // word is returned alone.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? last_joint : ", ";
        text += words[i];
    }
    return text;
}

// The problem of an option that takes one word of `list`: "--view needs
// level, bode, delay or impedance, not "nyquist"".
std::string NotAWordOf(WordList list, const std::string& name, const std::string& value) {
    return name + " needs " + Sentence(ListedWords(list), " or ") + ", not \"" + value + "\"";
}

// Unlike Sentence, every gap gets the same joint: {"R", "L", "C"} with "," gives "R,L,C".
std::string Joined(const std::vector<std::string_view>& words, std::string_view joint) {
    std::string text;
    for (const std::string_view word : words) {
        if (!text.empty()) text += joint;
        text += word;
    }
    return text;
}

// Reads one option's value into the command and returns false with problem_ set when the value is
// refused. Checks that involve more than one option are left to Parse.
bool Parser::Apply(const GivenOption& given, CommandLine& command) {
    const std::string name = Dashed(*given.entry);
    const std::string& value = given.value;
    switch (given.entry->option) {
        case Option::kHelp:
        case Option::kVersion:
            // Parse has already handled help and version before any Apply call.
            return true;
        case Option::kJson:
            command.json = true;
            return true;
        case Option::kOutput:
            // For snap, -o names the text output, and any non-empty name is accepted. For the
            // other commands it must name a picture.
            if (command.kind == CommandKind::kSnap) {
                if (value.empty()) return Fail("-o needs OUT");
                command.snapped = value;
                return true;
            }
            if (!EndsWithImageExtension(value)) return Fail("-o needs a file name ending in .png or .svg");
            command.image = value;
            return true;
        case Option::kCsv:
            if (value.empty()) return Fail("--csv needs OUT");
            command.csv = value;
            return true;
        case Option::kFrom:
        case Option::kTo: {
            const auto number = FiniteNumber(value);
            if (!number) return Fail(name + " needs a finite number of hertz, not \"" + value + "\"");
            (given.entry->option == Option::kFrom ? command.sweep.from : command.sweep.to) = *number;
            return true;
        }
        case Option::kPoints: {
            const auto points = WholeNumber(value);
            // The message's bounds match FrequencySweep's limits and the usage text.
            if (!points || *points < FrequencySweep::kMinPoints || *points > FrequencySweep::kMaxPoints) {
                return Fail(name + " needs a whole number from 2 to 1000001, not \"" + value + "\"");
            }
            command.sweep.points = *points;
            return true;
        }
        case Option::kSweep:
            if (value != "lin" && value != "log") return Fail(name + " needs lin or log, not \"" + value + "\"");
            command.sweep.scale = value == "log" ? SweepScale::kLogarithmic : SweepScale::kLinear;
            return true;
        case Option::kColumns: {
            auto columns = ColumnList(value);
            if (!columns) {
                return Fail(name + " needs a comma-separated list of " +
                            Sentence(ListedWords(WordList::kColumns), " and ") + ", not \"" + value + "\"");
            }
            command.columns = std::move(*columns);
            return true;
        }
        case Option::kTouchstone:
            if (value.empty()) return Fail(name + " needs OUT.s2p");
            command.touchstone = value;
            return true;
        case Option::kZ0: {
            const auto ohms = FiniteNumber(value);
            if (!ohms || !(*ohms > 0.0)) return Fail(name + " needs a finite number of ohms above 0, not \"" + value + "\"");
            command.z0 = *ohms;
            return true;
        }
        case Option::kView: {
            const auto view = FrequencyViewNamed(value);
            if (!view) return Fail(NotAWordOf(WordList::kViews, name, value));
            command.view.view = *view;
            return true;
        }
        case Option::kYMin:
        case Option::kYMax: {
            const auto number = FiniteNumber(value);
            if (!number) return Fail(name + " needs a finite number, not \"" + value + "\"");
            (given.entry->option == Option::kYMin ? command.view.ymin : command.view.ymax) = *number;
            return true;
        }
        case Option::kInductorQ:
        case Option::kCapacitorQ: {
            const auto loss = LossOption(value);
            if (!loss) {
                return Fail(name + " needs Q or Q@HZ, Q above 0 (inf: lossless) and HZ finite above 0, as in 80 or " +
                            "500@10k, not \"" + value + "\"");
            }
            (given.entry->option == Option::kInductorQ ? command.parts.inductor : command.parts.capacitor) = *loss;
            return true;
        }
        case Option::kIdeal:
            command.parts.ideal = true;
            return true;
        case Option::kTerminations:
            command.terminations = true;
            return true;
        case Option::kLimitFile:
            if (value.empty()) return Fail(name + " needs SPEC");
            command.limit_file = value;
            return true;
        case Option::kRuns: {
            std::int64_t runs = 0;
            // Parsed into 64 bits directly, so a count too large for int fails by range rather
            // than by overflow.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), runs);
            if (error != std::errc() || end != value.data() + value.size() || runs < 1 ||
                runs > YieldRequest::kMostRuns) {
                return Fail(name + " needs a whole number from 1 to 10000000, not \"" + value + "\"");
            }
            command.yield.runs = runs;
            return true;
        }
        case Option::kSeed: {
            std::uint64_t seed = 0;
            // from_chars for an unsigned type refuses a minus sign, so "-1" is refused instead of
            // wrapping.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size()) {
                return Fail(name + " needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"");
            }
            command.yield.seed = seed;
            return true;
        }
        case Option::kDistribution:
            if (value != "uniform" && value != "normal") {
                return Fail(name + " needs uniform or normal, not \"" + value + "\"");
            }
            command.yield.distribution = value == "normal" ? Distribution::kNormal : Distribution::kUniform;
            return true;
        case Option::kTolerance: {
            const auto tolerances = ToleranceList(value);
            if (!tolerances) {
                return Fail(name + " needs a comma-separated list of R=, L= and C= tolerances at or above 0, "
                                   "in percent with % (as R=1%,L=5%,C=5%), not \"" + value + "\"");
            }
            command.yield.tolerances = *tolerances;
            return true;
        }
        case Option::kWorstCase:
            command.yield.worst_case = true;
            return true;
        case Option::kMinYield: {
            const auto percent = FiniteNumber(value);
            if (!percent || *percent < 0.0 || *percent > 100.0) {
                return Fail(name + " needs a number of percent from 0 to 100, not \"" + value + "\"");
            }
            command.yield.min_yield_percent = *percent;
            return true;
        }
        case Option::kListWords: {
            const auto list = WordListNamed(value);
            if (!list) return Fail(name + " needs " + Sentence(kWordListNames, " or "));
            command.word_list = *list;
            return true;
        }
        case Option::kCompare:
            if (value.empty()) return Fail(name + " needs OTHER, a circuit file");
            // --compare is the one repeatable option; the ninth file is refused.
            if (command.compare.size() == kMostCompared) {
                return Fail(name + " takes at most " + std::to_string(kMostCompared) + " files");
            }
            command.compare.push_back(value);
            return true;
        case Option::kSeries: {
            const auto series = ESeriesNamed(value);
            if (!series) return Fail(NotAWordOf(WordList::kSeries, name, value));
            command.series = *series;
            return true;
        }
        case Option::kKinds: {
            const auto kinds = KindList(value);
            if (!kinds) {
                return Fail(name + " needs a comma-separated list of " +
                            Sentence(ListedWords(WordList::kKinds), " and ") + ", not \"" + value + "\"");
            }
            command.kinds = *kinds;
            return true;
        }
    }
    return false;
}

bool HasLogarithmicTopAxis(const ViewRow& row) {
    return row.panels.front().style.scale == AxisScale::kLogarithmic;
}

// A --ymin or --ymax the view's top panel cannot draw: at or below 0 on a
// logarithmic axis. Empty when every given bound can be drawn.
std::string Parser::UndrawableBound(FrequencyView view) const {
    // Uses the view Apply stored, which is the default one when --view was not given.
    const ViewRow& row = ViewRowOf(view);
    if (!HasLogarithmicTopAxis(row)) return {};
    for (const GivenOption& given : options_) {
        const Option option = given.entry->option;
        if (option != Option::kYMin && option != Option::kYMax) continue;
        // Apply has read the value already: it is a finite number.
        if (!(*FiniteNumber(given.value) > 0.0)) {
            return Dashed(*given.entry) + " needs a number above 0 for --view " + std::string(row.word) + ", whose " +
                   std::string(row.panels.front().axis_name) + " axis is logarithmic, not \"" + given.value + "\"";
        }
    }
    return {};
}

// What the limit file's options need: yield a --spec; --z0 the ports of
// a --spec, or freq's Touchstone file; check's --terminations a --spec;
// --worst-case no sampling options.
std::string SpecProblem(const CommandLine& command, bool z0_given) {
    // Checks are in a fixed order, and the first problem found is the one reported.
    if (command.kind == CommandKind::kYield) {
        if (command.limit_file.empty()) return "yield needs --spec SPEC";
        if (command.csv == "-") return "yield writes its summary on standard output: --csv needs a file, not -";
        if (command.yield.worst_case && (!command.csv.empty() || command.yield.min_yield_percent)) {
            return "--worst-case draws no runs: it takes no --csv or --min-yield";
        }
        return {};
    }
    if (command.kind == CommandKind::kFreq && !command.limit_file.empty() && command.image.empty()) {
        return "--spec goes with -o for freq (or with check and yield)";
    }
    if (command.kind == CommandKind::kCheck && command.terminations && command.limit_file.empty()) {
        return "--terminations goes with --spec";
    }
    // z0_given is true only when no S-parameter column and no drawn ports view use --z0, so only
    // those cases need --spec or --touchstone.
    if (!z0_given || !command.limit_file.empty() || !command.touchstone.empty()) return {};
    if (command.kind != CommandKind::kFreq) return "--z0 goes with --spec";
    return "--z0 goes with --touchstone, --spec, an S-parameter column (s11, s21, vswr) or --view return_loss";
}

// Standard output holds one output: two written there would run together.
// (-o is never "-": a picture's name ends in .png or .svg.)
std::string SharedStandardOutput(const CommandLine& command) {
    // Empty unless --csv and --touchstone are both "-".
    if (command.csv != "-" || command.touchstone != "-") return {};
    return "--csv and --touchstone both name standard output (-), which holds one output only";
}

ParsedCommandLine Parser::Parse() {
    // Design arguments are never split, so its options are never looked up in kOptions.
    if (!arguments_.empty() && arguments_.front() == "design") return ParseDesign();
    if (!Split()) return {std::nullopt, problem_};
    const auto has = [&](Option option) {
        return std::any_of(options_.begin(), options_.end(),
                           [&](const GivenOption& given) { return given.entry->option == option; });
    };
    CommandLine command;
    // Help and version win over any other option or positional problem; only a Split failure comes
    // first.
    if (has(Option::kHelp) || has(Option::kVersion)) {
        command.kind = has(Option::kHelp) ? CommandKind::kHelp : CommandKind::kVersion;
        return {std::move(command), {}};
    }
    if (has(Option::kListWords)) {
        command.kind = CommandKind::kListWords;
        for (const GivenOption& given : options_) {
            if (given.entry->option == Option::kListWords && !Apply(given, command)) return {std::nullopt, problem_};
        }
        return {std::move(command), {}};
    }
    std::size_t files_expected = 1;
    // Example: "vesk a.txt b.txt" has no command word and two positional words, so it gives
    // "unknown command: a.txt".
    if (const auto kind = positional_.empty() ? std::nullopt : CommandNamed(positional_[0])) {
        command.kind = *kind;
        positional_.erase(positional_.begin());
    } else if (positional_.size() <= 1) {
        // No command word with zero or one positional word opens the window, on that file or on
        // none.
        files_expected = positional_.size();  // the window, on a file or none
    } else {
        return {std::nullopt, "unknown command: " + positional_[0]};
    }
    // "vesk check" with no file, or with two files, is refused here.
    if (positional_.size() != files_expected) return {std::nullopt, "expected a command and one FILE"};
    if (files_expected == 1) command.file = positional_[0];

    // Each option passes three tests in turn: it must suit the command, it must not repeat an
    // earlier non-repeatable option, and its value must be accepted. The first option to fail
    // stops the parse.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const OptionEntry& entry = *options_[i].entry;
        if (!Allowed(entry, command.kind)) {
            return {std::nullopt, Dashed(entry) + " goes with " + std::string(entry.commands)};
        }
        for (std::size_t j = 0; j < i && !entry.repeatable; ++j) {
            if (options_[j].entry == &entry) return {std::nullopt, Dashed(entry) + " is given twice"};
        }
        if (!Apply(options_[i], command)) return {std::nullopt, problem_};
    }
    if (command.image.empty() && (has(Option::kView) || has(Option::kYMin) || has(Option::kYMax))) {
        return {std::nullopt, "--view, --ymin and --ymax go with -o"};
    }
    if (auto problem = UndrawableBound(command.view.view); !problem.empty()) return {std::nullopt, std::move(problem)};
    // The comparison is strict, so equal bounds are refused as well.
    if (command.view.ymin && command.view.ymax && !(*command.view.ymin < *command.view.ymax)) {
        return {std::nullopt, "--ymin must be below --ymax"};
    }
    if (command.kind == CommandKind::kSnap && !has(Option::kSeries)) {
        return {std::nullopt, "snap needs --series " + Joined(ListedWords(WordList::kSeries), "|")};
    }
    if (!command.compare.empty() && command.image.empty()) return {std::nullopt, "--compare goes with -o"};
    // --z0 counts as given for the spec only when no S-parameter column and no drawn ports view
    // use it.
    const bool z0_for_spec_or_file = has(Option::kZ0) && !command.HasSParameterColumn() && !command.DrawsPorts();
    if (auto problem = SpecProblem(command, z0_for_spec_or_file); !problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    if (has(Option::kZ0) && command.terminations) {
        return {std::nullopt, "--z0 and --terminations both set the ports: --terminations takes the file's end resistors"};
    }
    if (command.parts.ideal && (has(Option::kInductorQ) || has(Option::kCapacitorQ))) {
        return {std::nullopt, "--ideal ignores every Q: it goes without --inductor-q and --capacitor-q"};
    }
    if (auto problem = SharedStandardOutput(command); !problem.empty()) return {std::nullopt, std::move(problem)};
    // find_last_of gives npos when there is no '/', and npos + 1 wraps to 0, so "a.txt" stays
    // whole while "dir/a.txt" gives "a.txt".
    if (!command.file.empty()) command.view.file_name = command.file.substr(command.file.find_last_of('/') + 1);
    return {std::move(command), {}};
}

// The design command takes options of its own, parsed apart.
ParsedCommandLine Parser::ParseDesign() const {
    // Passes on the arguments after the word "design". A parsed --help there turns the command
    // into kHelp.
    ParsedDesignCommand parsed = ParseDesignCommand({arguments_.begin() + 1, arguments_.end()});
    if (!parsed.command) return {std::nullopt, std::move(parsed.problem)};
    CommandLine command;
    command.kind = parsed.command->help ? CommandKind::kHelp : CommandKind::kDesign;
    command.design = std::move(*parsed.command);
    return {std::move(command), {}};
}

// Each view with the unit of its top panel, which --ymin and --ymax are in:
// "level dB, ..., impedance Ω above 0".
std::string BoundUnits() {
    std::string text;
    for (const ViewRow& row : FrequencyViewRows()) {
        if (!text.empty()) text += ", ";
        text += std::string(row.word) + " " + std::string(ReadingUnit(row.panels.front().value));
        // Follows UndrawableBound's rule: a logarithmic top axis takes only bounds above 0.
        if (HasLogarithmicTopAxis(row)) text += " above 0";
    }
    return text;
}

}  // namespace

bool CommandLine::HasSParameterColumn() const {
    // True when a chosen CSV column uses the ports, which also makes --z0 meaningful without
    // --spec.
    return std::any_of(columns.begin(), columns.end(),
                       [](const FrequencyQuantity* column) { return column->uses_ports; });
}

bool CommandLine::DrawsPorts() const { return !image.empty() && ViewUsesPorts(view.view); }

bool CommandLine::NeedsChain() const {
    // A Touchstone file, a picture whose view needs the chain, or any column that needs it makes
    // this true.
    if (!touchstone.empty() || (!image.empty() && ViewNeedsChain(view.view))) return true;
    return std::any_of(columns.begin(), columns.end(),
                       [](const FrequencyQuantity* column) { return column->needs_chain; });
}

// Words are listed in the order of the tables they come from. UsageText relies on that order to
// mark the first view as the default.
std::vector<std::string_view> ListedWords(WordList list) {
    std::vector<std::string_view> words;
    switch (list) {
        case WordList::kViews:
            for (const ViewRow& row : FrequencyViewRows()) words.push_back(row.word);
            break;
        case WordList::kColumns:
            for (const FrequencyQuantity* quantity : kFrequencyQuantities) words.push_back(quantity->word);
            break;
        case WordList::kSeries:
            for (const ESeries series : kESeries) words.push_back(ESeriesName(series));
            break;
        case WordList::kKinds:
            words = {"R", "L", "C"};
            break;
    }
    return words;
}

std::string UsageText() {
    std::vector<std::string_view> views = ListedWords(WordList::kViews);
    // views holds a string_view into default_view, so default_view must stay alive while views is
    // in use.
    const std::string default_view = std::string(views.front()) + " (default)";
    views.front() = default_view;
    const std::string columns = Joined(ListedWords(WordList::kColumns), ",");
    // Takes the default column from a default-built CommandLine, so that default must hold at
    // least one column.
    const std::string default_column(CommandLine().columns.front()->word);

    std::string text =
        "usage: vesk [FILE]                           open the window (on FILE)\n"
        "       vesk check FILE [--json]              show what FILE holds\n"
        "       vesk check FILE --spec SPEC [--z0 OHMS | --terminations] [--json]\n"
        "                                             check FILE against the limit lines of SPEC\n"
        "       vesk freq FILE [SWEEP] [--csv OUT] [-o OUT.png|OUT.svg]\n"
        "                                             frequency characteristic\n"
        "       vesk wave FILE [--csv OUT] [-o OUT.png|OUT.svg]\n"
        "                                             waveform response\n"
        "       vesk snap FILE --series NAME [--kinds LIST] [-o OUT]\n"
        "                                             values moved to standard values\n"
        "       vesk design FAMILY KIND DESIGN [-o OUT.txt]\n"
        "                                             design a filter, proved by analysis\n"
        "       vesk yield FILE --spec SPEC [YIELD] [--csv OUT] [--z0 OHMS | --terminations]\n"
        "                                             Monte Carlo yield (or worst case) against SPEC\n"
        "       vesk --help | --version\n"
        "SWEEP: --from HZ --to HZ (instead of the file's f_min, f_max), --points P (2..1000001,\n"
        "       default 1001), --sweep lin|log (default lin)\n"
        "YIELD: --runs N (1..10000000, default 1000), --seed S (default 1),\n"
        "       --distribution uniform|normal (default uniform), --tolerance R=1%,L=5%,C=5%\n"
        "       (values without their own tolerance), --worst-case (the corners instead of runs),\n"
        "       --min-yield PERCENT (exit 3 when the yield's lower 95 % bound is below it)\n"
        "SPEC: lines of QUANTITY max|min VALUE from HZ to HZ; the ports of return_loss and vswr:\n"
        "      --z0 OHMS (default 50) or --terminations (the file's end resistors, as for freq)\n"
        "Exit status: 0 done (every limit holds), 1 input refused, 2 usage, 3 a limit fails\n"
        "freq also takes:\n";
    text += "  --columns LIST       CSV columns after frequency_hz, from " + columns + "\n";
    text += "                       (default " + default_column + ")\n";
    text += "  --touchstone OUT.s2p S-parameters as Touchstone 1.1, --z0 OHMS reference (default 50)\n";
    text += "  --terminations       the first section (series R) and the last (shunt R) are the\n";
    text += "                       ports: S, ABCD and Zin of the network between them\n";
    text += "  --view NAME          the picture: " + Sentence(views, " or ") + "\n";
    text += "  --spec SPEC          draw SPEC's limit lines in the picture\n";
    text += "  --ymin Y --ymax Y    fix the top panel's value axis of a view, Y in its unit:\n";
    text += "                       " + BoundUnits() + "\n";
    text += "freq and wave also take:\n";
    text += "  --compare OTHER      draw OTHER's curves in -o's picture too (up to " + std::to_string(kMostCompared) +
            " times)\n";
    text += "snap takes:\n";
    text += "  --series NAME        the E-series: " + Sentence(ListedWords(WordList::kSeries), " or ") + "\n";
    text += "  --kinds LIST         which values move, from " + Joined(ListedWords(WordList::kKinds), ",") +
            " (default all)\n";
    text += "  -o OUT               where the new text goes (default standard output; may be FILE)\n";
    text += DesignUsageText();
    text +=
        "freq and wave also take:\n"
        "  --inductor-q Q[@HZ]  the Q of each L1 whose line gives none (at HZ: a fixed loss)\n"
        "  --capacitor-q Q[@HZ] the same for each C1\n"
        "  --ideal              ignore every Q and tol of the file: lossless, exact parts\n"
        "OUT of --csv or of --touchstone (not both) may be - for standard output.\n"
        "Options take their value as --name VALUE or --name=VALUE; -o also as -oVALUE.\n";
    return text;
}

// A new Parser is built for each call, so no state carries over between parses.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) { return Parser(arguments).Parse(); }

}  // namespace vesk
