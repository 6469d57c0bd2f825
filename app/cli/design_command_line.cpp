/*
 * Parses the arguments after the word design into a DesignCommand, or into a one-line problem.
 * DesignParser works in passes over shared state. Split sorts the words into positionals and
 * option-value pairs and marks which options were given. Parse then resolves FAMILY and KIND,
 * Apply turns each stored value into the request, and CheckOrder, CheckBand and CheckStopband test
 * the combination. The first failure stores its message in problem_ and ends the parse. A
 * successful parse also records the invocation, the arguments quoted back for a shell.
 */
#include "app/cli/design_command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "circuit/si_number.h"
#include "design/frequency_transform.h"

namespace vesk {
namespace {

// Each enumerator's value indexes given_, which has one slot per row of kDesignOptions. A new
// enumerator therefore needs a table row as well, or given_ is indexed past its end.
enum class DesignOption {
    kOrder, kStopband, kAttenuation, kCutoff, kCenter, kBandwidth, kRipple, kSource, kLoad, kFirst, kOutput, kHelp
};

struct DesignOptionEntry {
    std::string_view name;  // without the leading "--"
    DesignOption option;
    bool takes_value;
};

// Help is the only option that takes no value.
constexpr DesignOptionEntry kDesignOptions[] = {
    {"order", DesignOption::kOrder, true},         {"stopband", DesignOption::kStopband, true},
    {"attenuation", DesignOption::kAttenuation, true}, {"cutoff", DesignOption::kCutoff, true},
    {"center", DesignOption::kCenter, true},       {"bandwidth", DesignOption::kBandwidth, true},
    {"ripple", DesignOption::kRipple, true},       {"source", DesignOption::kSource, true},
    {"load", DesignOption::kLoad, true},           {"first", DesignOption::kFirst, true},
    {"output", DesignOption::kOutput, true},       {"help", DesignOption::kHelp, false},
};

// The lookup is linear and by exact name; an unknown name gives null, which Split reports.
const DesignOptionEntry* FindDesignOption(std::string_view name) {
    for (const DesignOptionEntry& entry : kDesignOptions) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Returns the enumerator whose value equals the word's index in `words`, so each word array must
// list its words in enum order. For example, the word at index 2 gives enumerator 2.
template <typename Word, std::size_t N>
std::optional<Word> WordIn(std::string_view text, const std::string_view (&words)[N]) {
    const auto found = std::find(std::begin(words), std::end(words), text);
    if (found == std::end(words)) return std::nullopt;
    return static_cast<Word>(found - std::begin(words));
}

template <std::size_t N>
std::string Alternatives(const std::string_view (&words)[N]) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += i + 1 == N ? " or " : ", ";
        text += words[i];
    }
    return text;
}

// An argument as a shell would take it back.
std::string Quoted(const std::string& argument) {
    // An empty argument is not plain, so it comes back as ''. Each single quote inside becomes
    // '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'.
    const bool plain = !argument.empty() && argument.find_first_of(" \t\n'\"\\$`*?[]{}()<>|&;#~") == std::string::npos;
    if (plain) return argument;
    std::string text = "'";
    for (const char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Used once per call to ParseDesignCommand. It holds a reference to the arguments, so they must
// outlive the parser.
class DesignParser {
public:
    explicit DesignParser(const std::vector<std::string>& arguments) : arguments_(arguments) {}
    ParsedDesignCommand Parse();

private:
    // Returns false so that callers can write return Fail(...) and pass the failure up.
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }
    bool Split();
    bool Apply(DesignOption option, const std::string& value);
    bool PositiveNumber(const std::string& name, const std::string& value, std::string_view unit, double& out);
    bool CheckOrder();
    bool CheckBand();
    bool CheckStopband();
    bool Given(DesignOption option) const { return given_[static_cast<int>(option)]; }

    const std::vector<std::string>& arguments_;
    std::vector<std::string> positional_;
    std::vector<std::pair<const DesignOptionEntry*, std::string>> options_;
    // Marks which options were given. Split uses it to refuse duplicates, and CheckBand uses it
    // because cutoff, center, bandwidth and ripple are plain numbers whose presence their values
    // cannot show.
    bool given_[std::size(kDesignOptions)] = {};
    DesignCommand command_;
    std::string problem_;
};

// Accepts -h; -o with its value attached (-oout.txt) or in the next word; --name=value or --name
// value. A lone "-" is positional, while a bare "--" falls to the unknown-option branch.
bool DesignParser::Split() {
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        std::string_view argument = arguments_[i];
        std::string name;
        std::optional<std::string> value;
        if (argument == "-h") {
            name = "help";
        } else if (argument.starts_with("-o")) {
            name = "output";
            if (argument.size() > 2) value = std::string(argument.substr(2));
        } else if (argument.starts_with("--") && argument.size() > 2) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            name = std::string(body.substr(0, equals));
            if (equals != std::string_view::npos) value = std::string(body.substr(equals + 1));
        } else if (argument.starts_with("-") && argument != "-") {
            return Fail("unknown option: " + std::string(argument));
        } else {
            positional_.emplace_back(argument);
            continue;
        }
        const DesignOptionEntry* entry = FindDesignOption(name);
        const std::string shown = name == "output" ? "-o" : "--" + name;
        if (entry == nullptr) return Fail("unknown option for design: " + std::string(argument));
        if (!entry->takes_value && value) return Fail(shown + " takes no value");
        if (entry->takes_value && !value) {
            // The next word is taken even when it starts with "-". So --cutoff -3 gives the value
            // "-3", which Apply later refuses as not above 0.
            if (i + 1 >= arguments_.size()) return Fail(shown + " needs a value");
            value = arguments_[++i];
        }
        // Duplicates are counted by option, not by spelling, so -o a --output b is refused as -o
        // given twice.
        if (given_[static_cast<int>(entry->option)]) return Fail(shown + " is given twice");
        given_[static_cast<int>(entry->option)] = true;
        // Values are only stored here and applied after FAMILY and KIND are resolved. A bad value
        // therefore never hides --help.
        options_.emplace_back(entry, value.value_or(""));
    }
    return true;
}

// Written only on success. NaN fails the test !(x > 0) and infinity fails isfinite, so "0", "-1k"
// and "inf" are refused, while "2.2M" is accepted.
bool DesignParser::PositiveNumber(const std::string& name, const std::string& value, std::string_view unit,
                                  double& out) {
    const auto number = ParseSiNumber(value);
    if (!number || !(*number > 0.0) || !std::isfinite(*number)) {
        return Fail(name + " needs a number of " + std::string(unit) + " above 0 (plain or with p n u m k M G), not \"" +
                    value + "\"");
    }
    out = *number;
    return true;
}

bool DesignParser::Apply(DesignOption option, const std::string& value) {
    DesignRequest& r = command_.request;
    double number = 0.0;
    switch (option) {
        // from_chars refuses leading spaces, a leading "+", trailing text such as "5x", and values
        // out of the range of int. The order's range is checked later in CheckOrder, once the
        // family is known.
        case DesignOption::kOrder: {
            int order = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), order);
            if (error != std::errc() || end != value.data() + value.size()) {
                return Fail("--order needs a whole number, not \"" + value + "\"");
            }
            r.order = order;
            return true;
        }
        case DesignOption::kStopband:
            // Stopband and attenuation are optional fields whose presence CheckOrder tests, so
            // they are filled through a local double.
            if (!PositiveNumber("--stopband", value, "hertz", number)) return false;
            r.stopband = number;
            return true;
        case DesignOption::kAttenuation:
            if (!PositiveNumber("--attenuation", value, "decibels", number)) return false;
            r.attenuation = number;
            return true;
        case DesignOption::kCutoff:
            return PositiveNumber("--cutoff", value, "hertz", r.cutoff);
        case DesignOption::kCenter:
            return PositiveNumber("--center", value, "hertz", r.center);
        case DesignOption::kBandwidth:
            return PositiveNumber("--bandwidth", value, "hertz", r.bandwidth);
        case DesignOption::kRipple:
            return PositiveNumber("--ripple", value, "decibels", r.ripple);
        case DesignOption::kSource:
            return PositiveNumber("--source", value, "ohms", r.source);
        case DesignOption::kLoad:
            if (!PositiveNumber("--load", value, "ohms", number)) return false;
            r.load = number;
            return true;
        case DesignOption::kFirst:
            if (value != "shunt" && value != "series") return Fail("--first needs shunt or series, not \"" + value + "\"");
            r.first = value == "shunt" ? FirstBranch::kShunt : FirstBranch::kSeries;
            return true;
        case DesignOption::kOutput:
            if (value.empty()) return Fail("-o needs OUT.txt");
            command_.output = value;
            return true;
        case DesignOption::kHelp:
            command_.help = true;
            return true;
    }
    return false;
}

// Enforces the rules in order: exactly one of --order and --stopband; --stopband requires
// --attenuation; elliptic always requires --attenuation; any other family accepts --attenuation
// only with --stopband. Then the order must lie in the family's range, and must be odd where the
// range is odd-only, so 4 fails for such a range.
bool DesignParser::CheckOrder() {
    const DesignRequest& r = command_.request;
    const std::string family(FamilyWord(r.family));
    if (r.order && r.stopband) return Fail("--order and --stopband exclude each other: give one");
    if (!r.order && !r.stopband) return Fail("design needs --order N, or --stopband HZ with --attenuation DB");
    if (r.stopband && !r.attenuation) return Fail("--stopband needs --attenuation DB");
    if (r.family == FilterFamily::kElliptic) {
        if (!r.attenuation) return Fail("elliptic needs --attenuation DB, the least attenuation of its stopband");
    } else if (r.attenuation && !r.stopband) {
        return Fail("--attenuation goes with --stopband for " + family);
    }
    if (!r.order) return true;
    const OrderRange range = OrderRangeOf(r.family);
    const int n = *r.order;
    if (n < range.lowest || n > range.highest || (range.odd_only && n % 2 == 0)) {
        return Fail("--order needs " + std::string(range.odd_only ? "an odd" : "a") + " whole number from " +
                    std::to_string(range.lowest) + " to " + std::to_string(range.highest) + " for " + family +
                    ", not " + std::to_string(n));
    }
    return true;
}

// Band kinds need both --center and --bandwidth and refuse --cutoff; lowpass and highpass need
// --cutoff and refuse both band options. Chebyshev and elliptic require --ripple, and the other
// families refuse it.
bool DesignParser::CheckBand() {
    const DesignRequest& r = command_.request;
    const std::string kind(KindWord(r.kind));
    const bool band = r.kind == FilterKind::kBandpass || r.kind == FilterKind::kBandstop;
    if (band) {
        if (Given(DesignOption::kCutoff)) return Fail("--cutoff goes with lowpass and highpass; " + kind + " takes --center and --bandwidth");
        if (!Given(DesignOption::kCenter) || !Given(DesignOption::kBandwidth)) {
            return Fail(kind + " needs --center HZ and --bandwidth HZ");
        }
    } else {
        if (Given(DesignOption::kCenter) || Given(DesignOption::kBandwidth)) {
            return Fail("--center and --bandwidth go with bandpass and bandstop; " + kind + " takes --cutoff");
        }
        if (!Given(DesignOption::kCutoff)) return Fail(kind + " needs --cutoff HZ");
    }
    const bool rippled = r.family == FilterFamily::kChebyshev || r.family == FilterFamily::kElliptic;
    if (rippled && !Given(DesignOption::kRipple)) return Fail(std::string(FamilyWord(r.family)) + " needs --ripple DB");
    if (!rippled && Given(DesignOption::kRipple)) {
        return Fail("--ripple goes with chebyshev and elliptic, not " + std::string(FamilyWord(r.family)));
    }
    return true;
}

// The stopband edge must lie in the stopband, where the response is below
// its passband edge level.
bool DesignParser::CheckStopband() {
    const DesignRequest& r = command_.request;
    if (!r.stopband) return true;
    // A stopband whose normalised frequency has magnitude at most 1, including exactly ±1, is
    // refused with a message chosen by kind.
    const long double x = NormalisedFrequency(r, *r.stopband);
    if (x > 1.0L || x < -1.0L) return true;
    switch (r.kind) {
        case FilterKind::kLowpass:
            return Fail("--stopband of a lowpass needs a frequency above --cutoff");
        case FilterKind::kHighpass:
            return Fail("--stopband of a highpass needs a frequency below --cutoff");
        case FilterKind::kBandpass:
            return Fail("--stopband of a bandpass needs a frequency outside the band of --center and --bandwidth");
        case FilterKind::kBandstop:
            return Fail("--stopband of a bandstop needs a frequency inside the band of --center and --bandwidth");
    }
    return false;
}

// The passes run in a fixed order, and the first failure's message is the one returned.
ParsedDesignCommand DesignParser::Parse() {
    if (!Split()) return {std::nullopt, problem_};
    // Help is answered before FAMILY and KIND are required, so vesk design --help works on its
    // own.
    if (Given(DesignOption::kHelp)) {
        command_.help = true;
        return {std::move(command_), {}};
    }
    if (positional_.size() != 2) return {std::nullopt, "design needs FAMILY and KIND: vesk design FAMILY KIND [options]"};
    const auto family = WordIn<FilterFamily>(positional_[0], kFamilyWords);
    if (!family) return {std::nullopt, "design needs FAMILY " + Alternatives(kFamilyWords) + ", not \"" + positional_[0] + "\""};
    const auto kind = WordIn<FilterKind>(positional_[1], kKindWords);
    if (!kind) return {std::nullopt, "design needs KIND " + Alternatives(kKindWords) + ", not \"" + positional_[1] + "\""};
    command_.request.family = *family;
    command_.request.kind = *kind;
    // This refusal comes before any option value is applied, so its message wins over a bad option
    // value.
    if (*family == FilterFamily::kElliptic && (*kind == FilterKind::kBandpass || *kind == FilterKind::kBandstop)) {
        return {std::nullopt, "elliptic designs a lowpass or a highpass, not a " + positional_[1]};
    }
    for (const auto& [entry, value] : options_) {
        if (!Apply(entry->option, value)) return {std::nullopt, problem_};
    }
    if (!CheckOrder() || !CheckBand() || !CheckStopband()) return {std::nullopt, problem_};
    // Built from the original words, each passed through Quoted, then handed to DesignFilter with
    // the request.
    command_.invocation = "vesk design";
    for (const std::string& argument : arguments_) command_.invocation += " " + Quoted(argument);
    return {std::move(command_), {}};
}

}  // namespace

ParsedDesignCommand ParseDesignCommand(const std::vector<std::string>& arguments) {
    return DesignParser(arguments).Parse();
}

// The family and kind lists come from the word arrays through Alternatives, so they follow those
// arrays. The order ranges in this text are literal, though, and must be edited along with
// OrderRangeOf.
std::string DesignUsageText() {
    return "DESIGN: vesk design FAMILY KIND --order N | --stopband HZ --attenuation DB, then\n"
           "  FAMILY             " + Alternatives(kFamilyWords) + "\n"
           "  KIND               " + Alternatives(kKindWords) + " (elliptic: lowpass, highpass)\n"
           "  --order N          butterworth, chebyshev 1..20; bessel, legendre 1..12; elliptic odd 3..15\n"
           "  --stopband HZ --attenuation DB  instead of --order: the smallest order reaching DB at HZ\n"
           "  --cutoff HZ        lowpass, highpass: the passband edge\n"
           "  --center HZ --bandwidth HZ  bandpass, bandstop: sqrt(f1 f2) and f2 - f1 of the band edges\n"
           "  --ripple DB        chebyshev, elliptic: the passband ripple\n"
           "  --attenuation DB   elliptic: the least stopband attenuation (always given)\n"
           "  --source OHMS      default 50; --load OHMS, default the source's\n"
           "  --first shunt|series  the first reactive branch after the source (default shunt)\n"
           "  -o OUT.txt         the circuit file (default standard output)\n"
           "  Numbers take SI prefixes: 1k, 2.2M, 10m.\n";
}

}  // namespace vesk
