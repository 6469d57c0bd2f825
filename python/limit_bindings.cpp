/*
 * Exposes vesk.check_limits and the LimitResult and LimitsResult record classes. LimitArgumentsOf
 * copies the circuit's values, then refuses a bad section type, a missing termination pair and an
 * unreadable limit file, in that order, before it builds the response setting. CheckLimitFile runs
 * CheckLimits on those arguments with the GIL released. It turns each line's outcome into a
 * LimitResult through LimitResultOf and gathers them into a LimitsResult.
 */
#include "python/limit_bindings.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <string>
#include <utility>
#include <variant>

#include "analysis/terminations.h"
#include "circuit/limit_file_reader.h"
#include "network/ladder.h"
#include "python/module_attribute.h"
#include "python/notices.h"
#include "python/record_class.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace vesk::python {
namespace {

constexpr const char* kLimitResultDoc =
    "One limit line of a limit file and how the circuit meets it:\n\n"
    "line             the line in the limit file, from 1\n"
    "quantity, bound  the words of the line: level ... and max or min\n"
    "limit            the line's value; from_hz, to_hz its band\n"
    "worst            the worst value over the band (max - min for a spread)\n"
    "at_hz            where it occurs\n"
    "margin           how far inside the limit it stays; below 0 it breaks it\n"
    "passed           margin >= 0\n\n"
    "The numbers of `vesk check --spec --json` bit for bit.";

constexpr const char* kLimitsResultDoc =
    "What vesk.check_limits finds: passed (every line holds) and lines, one\n"
    "vesk.LimitResult per limit line in the file's order.";

constexpr const char* kCheckLimitsDoc =
    "Whether the circuit meets each limit line of the limit file at\n"
    "limit_file_path (vesk.LimitsResult), the true worst value over each line's closed\n"
    "band, as `vesk check FILE --spec SPEC [--z0 Z0 | --terminations]` finds it.\n\n"
    "A limit file holds lines of QUANTITY max|min VALUE from HZ to HZ.\n"
    "z0 (ohms; None as not given, 50) terminates both ports for the\n"
    "S-parameter quantities (return_loss, vswr). terminations=True reads them\n"
    "instead of the network between the first section (a series R) and the\n"
    "last (a shunt R), with the ports at those resistances (--terminations);\n"
    "it goes without z0 (ValueError). A file the command line refuses, a section\n"
    "type it refuses, or terminations on a circuit without such ends, raises\n"
    "vesk.RefusedError with its message. The GIL is released while the\n"
    "circuit is checked.";

py::object CheckLimitFile(const CircuitObject& circuit, const std::filesystem::path& limit_file_path,
                     const std::optional<double>& z0, bool terminations) {
    // PortChoiceOf turns z0 and terminations into the ports before the circuit or the limit file
    // is examined.
    const LimitArguments arguments = LimitArgumentsOf(circuit, limit_file_path, PortChoiceOf(z0, terminations));
    const LimitsOutcome outcome = [&] {
        const py::gil_scoped_release unlocked;
        return CheckLimits(arguments.circuit.ladder, arguments.limit_file, arguments.setting);
    }();
    py::list lines;
    // outcome.lines is read at the same index as the file's lines, so each result pairs a limit
    // line with the outcome CheckLimits gave for it.
    for (std::size_t i = 0; i < arguments.limit_file.lines.size(); ++i) {
        lines.append(LimitResultOf(arguments.limit_file.lines[i], outcome.lines[i]));
    }
    // The class is looked up through ModuleAttribute on each call, and passed and lines are given
    // positionally in its field order.
    return ModuleAttribute("LimitsResult")(outcome.pass, lines);
}

}  // namespace

LimitArguments LimitArgumentsOf(const CircuitObject& circuit, const std::filesystem::path& limit_file_path,
                              const PortChoice& ports) {
    // ValuesOf copies the circuit so that later work can run without the GIL; it raises TypeError
    // for an entry that is no vesk.Section.
    LimitArguments arguments{.circuit = ValuesOf(circuit), .limit_file = {}, .setting = {}};
    if (const auto error = FindTypeError(arguments.circuit.ladder)) {
        // WithFileLine adds the file's line to the refusal when the circuit was read from a file;
        // Tell raises for a Refusal, so this call does not return.
        Tell(circuit.source, WithFileLine(circuit, Refusal{refused::BadElementType{error->index, error->type, 0}}));
    }
    // The termination check runs only when the ports are at the ladder's ends.
    if (ports.terminations) {
        if (const auto problem = TerminationsProblem(arguments.circuit.ladder)) Tell(circuit.source, *problem);
    }
    const std::string path = limit_file_path.string();
    // The limit file is read with the GIL released; any problem it reports is raised only after
    // the GIL is held again.
    LimitFileReading reading = [&] {
        const py::gil_scoped_release unlocked;
        return ReadLimitFile(path);
    }();
    if (const auto* problem = std::get_if<LimitFileProblem>(&reading)) RaiseRefused(LimitFileProblemText(path, *problem));
    arguments.limit_file = std::move(std::get<LimitFile>(reading));
    // Both ports get the same z0, and gain_hosei comes from the circuit's plot settings.
    arguments.setting = {.gain_hosei = arguments.circuit.plot.gain_hosei,
                         .ports = {ports.z0, ports.z0},
                         .ports_at_ends = ports.terminations};
    return arguments;
}

py::object LimitResultOf(const LimitLine& line, const LimitOutcome& outcome) {
    return ModuleAttribute("LimitResult")(line.line, std::string(WordOf(line.quantity).word),
                                          std::string(WordOf(line.bound)), line.limit, line.from_hz, line.to_hz,
                                          outcome.worst, outcome.at_hz, outcome.margin, outcome.pass);
}

void AddLimitFunctions(py::module_& module) {
    // The field names follow the order in which LimitResultOf passes its values, which the record
    // class takes positionally.
    AddRecordClass(module, "LimitResult",
                   {"line", "quantity", "bound", "limit", "from_hz", "to_hz", "worst", "at_hz", "margin", "passed"},
                   kLimitResultDoc);
    AddRecordClass(module, "LimitsResult", {"passed", "lines"}, kLimitsResultDoc);
    // arg_v shows 50 in the signature while the default actually passed is None, which the
    // docstring calls 50.
    module.def("check_limits", &CheckLimitFile, "circuit"_a, "limit_file_path"_a, py::arg_v("z0", py::none(), "50"),
               "terminations"_a = false, kCheckLimitsDoc);
}

}  // namespace vesk::python
