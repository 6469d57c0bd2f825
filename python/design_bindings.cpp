/*
 * Exposes vesk.design by turning Python keywords into the argument list the `vesk design` command
 * line parses, so both check a request the same way. Design builds that list with DesignArguments
 * and parses it into a DesignCommand. It then designs the filter and reads its text back into a
 * CircuitDescription with the GIL released. A usage problem from the parser becomes ValueError,
 * and a design refusal or a failed read-back becomes vesk.RefusedError. A success becomes a new
 * circuit whose messages name kUnreadSource.
 */
#include "python/design_bindings.h"

#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/design_command_line.h"
#include "design/design_refusal_text.h"
#include "app/cli/refusal_text.h"
#include "circuit/circuit_reader.h"
#include "circuit/number_text.h"
#include "design/filter_design.h"
#include "python/circuit_bindings.h"
#include "python/circuit_object.h"
#include "python/notices.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace vesk::python {
namespace {

// The docstring of vesk.design; its keywords follow the parameters registered in
// AddDesignFunction.
constexpr const char* kDesignDoc =
    "A filter designed, proved and read back as a new vesk.Circuit.\n\n"
    "The same synthesis and proof as `vesk design FAMILY KIND [options]`, the\n"
    "keywords its options: family butterworth, chebyshev, bessel, legendre or\n"
    "elliptic; kind lowpass, highpass, bandpass or bandstop; order, or stopband\n"
    "(Hz) with attenuation (dB); cutoff (Hz) for lowpass and highpass, center and\n"
    "bandwidth (Hz) for the band kinds; ripple (dB) for chebyshev and elliptic,\n"
    "whose attenuation elliptic always takes; source and load (ohms, the load\n"
    "the source's when None); first \"shunt\" or \"series\", the first reactive\n"
    "branch after the source.\n\n"
    "A request the command line rejects as usage (a missing or surplus keyword,\n"
    "a number out of range) raises ValueError with its message; a design it\n"
    "refuses (an attenuation out of reach, a load an even order cannot end in,\n"
    "a failed proof) raises vesk.RefusedError. The GIL is released while the\n"
    "filter is designed and proved.\n\n"
    "    c = vesk.design(\"chebyshev\", \"lowpass\", order=5, cutoff=1e3, ripple=0.5)";

// The command line's arguments of the request, which its parser checks.
class DesignArguments {
public:
    // Family and kind open the list as the parser's two leading words; each option is appended
    // after them.
    DesignArguments(const std::string& family, const std::string& kind) : arguments_{family, kind} {}

    // An absent value appends nothing, so the parser sees the option as not given; a present one
    // is turned into text by Shortest.
    void Add(const char* option, const std::optional<double>& value) {
        if (value) Add(option, Shortest(*value));
    }
    // Each option takes two entries, so Add("first", "series") appends "--first" and then
    // "series".
    void Add(const char* option, const std::string& value) {
        arguments_.emplace_back(std::string("--") + option);
        arguments_.push_back(value);
    }
    const std::vector<std::string>& List() const { return arguments_; }

private:
    std::vector<std::string> arguments_;
};

// The parser's problem text becomes the ValueError's message unchanged.
DesignCommand DesignCommandOf(const DesignArguments& arguments) {
    ParsedDesignCommand parsed = ParseDesignCommand(arguments.List());
    if (!parsed.command) throw py::value_error(parsed.problem);
    return std::move(*parsed.command);
}

CircuitObject Design(const std::string& family, const std::string& kind, const std::optional<int>& order,
                     const std::optional<double>& stopband, const std::optional<double>& attenuation,
                     const std::optional<double>& cutoff, const std::optional<double>& center,
                     const std::optional<double>& bandwidth, const std::optional<double>& ripple, double source,
                     const std::optional<double>& load, const std::string& first) {
    DesignArguments arguments(family, kind);
    // Order is an integer, so order=5 goes in as "--order", "5" rather than through the double
    // overload.
    if (order) arguments.Add("order", std::to_string(*order));
    arguments.Add("stopband", stopband);
    arguments.Add("attenuation", attenuation);
    arguments.Add("cutoff", cutoff);
    arguments.Add("center", center);
    arguments.Add("bandwidth", bandwidth);
    arguments.Add("ripple", ripple);
    // Source and first always have values from their defaults, so they are passed on every call;
    // load goes in only when given.
    arguments.Add("source", source);
    arguments.Add("load", load);
    arguments.Add("first", first);
    const DesignCommand command = DesignCommandOf(arguments);

    const auto record = std::make_unique<CircuitDescription>();
    std::optional<ReadResult> read;
    // Only C++ values are touched inside, so the GIL can be released; read is filled only when a
    // DesignedFilter came out, and it stays empty on a refusal.
    const DesignOutcome outcome = [&] {
        const py::gil_scoped_release unlocked;
        DesignOutcome designed = DesignFilter(command.request, command.invocation);
        if (const auto* filter = std::get_if<DesignedFilter>(&designed)) read = ReadCircuitText(filter->text, *record);
        return designed;
    }();
    // The refusal check must come before read is dereferenced, because read holds no value after a
    // refusal.
    if (const auto* refusal = std::get_if<DesignRefusal>(&outcome)) RaiseRefused("vesk: " + DesignRefusalText(*refusal));
    // The proof has read the same text back, so this read succeeds.
    if (!read->ok()) RaiseRefused(CommandLineText(kUnreadSource, read->refusal()));
    return CircuitOf(*record, kUnreadSource);
}

}  // namespace

// Keywords that default to None reach DesignArguments as empty optionals and are left off the
// list.
void AddDesignFunction(py::module_& module) {
    module.def("design", &Design, "family"_a, "kind"_a, "order"_a = py::none(),
               "stopband"_a = py::none(), "attenuation"_a = py::none(), "cutoff"_a = py::none(),
               "center"_a = py::none(), "bandwidth"_a = py::none(), "ripple"_a = py::none(), "source"_a = 50.0,
               "load"_a = py::none(), "first"_a = "shunt", kDesignDoc);
}

}  // namespace vesk::python
