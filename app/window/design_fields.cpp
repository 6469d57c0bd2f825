/*
 * Turns DesignFields into the argument list of the design command, then runs it through the same
 * parser and DesignFilter as the command line. A parse problem or a design refusal becomes the
 * problem text; otherwise the designed file's text is returned, and designed() tells the two apart
 * by whether the problem is empty.
 */
#include "app/window/design_fields.h"

#include <variant>

#include "app/cli/design_command_line.h"
#include "design/design_refusal_text.h"
#include "design/filter_design.h"

namespace vesk {
namespace {

// An empty value adds neither the option's name nor its value, so an unfilled field is simply not
// passed.
void AddOption(std::vector<std::string>& arguments, const char* name, const std::string& value) {
    if (value.empty()) return;
    arguments.emplace_back(name);
    arguments.push_back(value);
}

}  // namespace

bool TakesBand(FilterKind kind) { return kind == FilterKind::kBandpass || kind == FilterKind::kBandstop; }

bool TakesRipple(FilterFamily family) {
    return family == FilterFamily::kChebyshev || family == FilterFamily::kElliptic;
}

bool TakesAttenuation(const DesignFields& fields) {
    return !fields.by_order || fields.family == FilterFamily::kElliptic;
}

std::vector<std::string> DesignArguments(const DesignFields& fields) {
    // Family and kind words come first, as positional arguments. For example Chebyshev lowpass by
    // order 5 with cutoff 1k, ripple 0.5 and source 50 gives those two words, then --order 5,
    // --cutoff 1k, --ripple 0.5, --source 50.
    std::vector<std::string> arguments{std::string(FamilyWord(fields.family)), std::string(KindWord(fields.kind))};
    if (fields.by_order) {
        // An empty order is still asked for, so that the check names it.
        arguments.insert(arguments.end(), {"--order", fields.order});
    } else {
        AddOption(arguments, "--stopband", fields.stopband);
    }
    if (TakesAttenuation(fields)) AddOption(arguments, "--attenuation", fields.attenuation);
    if (TakesBand(fields.kind)) {
        AddOption(arguments, "--center", fields.center);
        AddOption(arguments, "--bandwidth", fields.bandwidth);
    } else {
        AddOption(arguments, "--cutoff", fields.cutoff);
    }
    if (TakesRipple(fields.family)) AddOption(arguments, "--ripple", fields.ripple);
    AddOption(arguments, "--source", fields.source);
    AddOption(arguments, "--load", fields.load);
    // Only series is written; shunt, the other choice, is passed by leaving --first out.
    if (fields.first == FirstBranch::kSeries) arguments.insert(arguments.end(), {"--first", "series"});
    return arguments;
}

FieldsDesign DesignFromFields(const DesignFields& fields) {
    const ParsedDesignCommand parsed = ParseDesignCommand(DesignArguments(fields));
    // A rejected parse returns its problem with no text.
    if (!parsed.command) return {{}, parsed.problem};
    DesignOutcome outcome = DesignFilter(parsed.command->request, parsed.command->invocation);
    // A refusal is put into words by DesignRefusalText; otherwise the variant holds the
    // DesignedFilter, whose text is moved out.
    if (const auto* refusal = std::get_if<DesignRefusal>(&outcome)) return {{}, DesignRefusalText(*refusal)};
    return {std::move(std::get<DesignedFilter>(outcome).text), {}};
}

}  // namespace vesk
