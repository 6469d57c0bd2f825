/*
 * Binds vesk.yield_, which runs a Monte Carlo yield or a worst-case corner check of a circuit
 * against a limit file. The Python arguments are first gathered into YieldArguments. They are then
 * checked and converted in order: runs and distribution, then tolerance defaults, then ports, then
 * circuit and limit file. The ladder's toleranced values are listed next. Worst-case goes to
 * WorstCase; otherwise RunYield draws the runs, and each RunRecord is collected into RunRows only
 * when table is set. Both heavy calls run with the GIL released, and their results become the
 * named-tuple records AddYieldFunction registers, fetched by name with ModuleAttribute.
 */
#include "python/yield_bindings.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/worst_case.h"
#include "analysis/yield_run.h"
#include "app/cli/tolerance_list.h"
#include "python/module_attribute.h"
#include "python/numpy_arrays.h"
#include "python/record_class.h"
#include "python/limit_bindings.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace vesk::python {
namespace {

// The ranges, defaults and spellings stated here are the ones RequestOf, DefaultsOf and the yield_
// keyword defaults enforce, so a change to one should be mirrored in the others.
constexpr const char* kYieldDoc =
    "Monte Carlo yield of the circuit against the limit file at\n"
    "limit_file_path (vesk.YieldResult), the numbers of `vesk yield FILE --spec SPEC`\n"
    "with --runs, --seed, --distribution, --tolerance, --z0 and --terminations.\n\n"
    "runs (1 to 10000000) ladders are drawn from one generator seeded with seed;\n"
    "each toleranced value is nominal * (1 + tolerance * draw), draw uniform in\n"
    "[-1, 1] or normal (distribution \"normal\", tolerance 3 sigma). The sections'\n"
    "tol annotations set the tolerances; tolerance, as \"R=1%,L=5%,C=5%\", gives\n"
    "those of values without their own. Each run is checked on the bands' grid\n"
    "points. table=True keeps every run (vesk.RunTable, the rows of --csv).\n\n"
    "worst_case=True checks the corners instead of drawing runs and returns a\n"
    "vesk.WorstCaseResult (`vesk yield --worst-case`).\n\n"
    "z0 and terminations set the ports of the return loss and the VSWR as for\n"
    "vesk.check_limits.\n\n"
    "A bad argument raises ValueError with the command line's message; a file or\n"
    "section type it refuses, or terminations on a circuit without such ends,\n"
    "raises vesk.RefusedError. The GIL is released while the runs are checked.";

constexpr const char* kYieldResultDoc =
    "What vesk.yield_ finds:\n\n"
    "runs, passes     runs drawn and runs meeting every limit line\n"
    "yield_percent    100 * passes / runs\n"
    "interval         (low, high), the 95 % Wilson interval of the passing\n"
    "                 fraction, as fractions\n"
    "failures         runs that broke each limit line, in the file's order\n"
    "worst_run        the run (from 1) that broke the most lines, then with the\n"
    "                 least relative margin\n"
    "worst_run_lines  that run's vesk.LimitResult per line\n"
    "values           the toleranced values' names, as s2_L1\n"
    "table            vesk.RunTable with table=True, else None";

constexpr const char* kRunTableDoc =
    "Every run of vesk.yield_(..., table=True), the rows of `vesk yield --csv`:\n"
    "run (int64, from 1), passed (bool), worst (float64, runs x limit lines: each\n"
    "line's worst value) and drawn (float64, runs x toleranced values).";

constexpr const char* kWorstCaseResultDoc =
    "What vesk.yield_(..., worst_case=True) finds: passed (every line holds at\n"
    "its worst corner), values (the toleranced values' names) and lines, one\n"
    "vesk.WorstCaseLine per limit line.";

constexpr const char* kWorstCaseLineDoc =
    "One limit line at its worst corner: nominal (vesk.LimitResult of the\n"
    "nominal circuit, refined), corner (one + or - per toleranced value: value *\n"
    "(1 +- tolerance)) and worst_case (vesk.LimitResult at that corner).";

// The defaults repeat the keyword defaults given to module.def: 1000 runs, seed 1, uniform, 50 ohm
// ports through an absent z0.
struct YieldArguments {
    std::int64_t runs = 1000;
    std::uint64_t seed = 1;
    std::string distribution = "uniform";
    std::optional<std::string> tolerance;
    bool worst_case = false;
    bool table = false;
    std::optional<double> z0;
    bool terminations = false;
};

// Both bounds of runs are checked before any conversion. Distribution must match "uniform" or
// "normal" exactly, so "Normal" raises. hardware_concurrency may return 0, hence the floor of one
// thread.
YieldRequest RequestOf(const YieldArguments& arguments) {
    if (arguments.runs < 1 || arguments.runs > YieldRequest::kMostRuns) {
        throw py::value_error("runs needs a whole number from 1 to 10000000, not " + std::to_string(arguments.runs));
    }
    if (arguments.distribution != "uniform" && arguments.distribution != "normal") {
        throw py::value_error("distribution needs uniform or normal, not \"" + arguments.distribution + "\"");
    }
    return {.runs = arguments.runs,
            .seed = arguments.seed,
            .distribution = arguments.distribution == "normal" ? Distribution::kNormal : Distribution::kUniform,
            .threads = std::max(1u, std::thread::hardware_concurrency())};
}

// None gives empty defaults, so only the sections' own tol annotations set tolerances. Text
// ToleranceList cannot read, such as "R=1" without %, raises with the text echoed.
ToleranceDefaults DefaultsOf(const std::optional<std::string>& tolerance) {
    if (!tolerance) return {};
    const auto defaults = ToleranceList(*tolerance);
    if (!defaults) {
        throw py::value_error("tolerance needs a comma-separated list of R=, L= and C= tolerances at or above 0, "
                              "in percent with % (as R=1%,L=5%,C=5%), not \"" + *tolerance + "\"");
    }
    return *defaults;
}

// Names follow the order of values, which is also the column order of RunTable.drawn.
py::list NamesOf(const std::vector<ToleratedValue>& values) {
    py::list names;
    for (const ToleratedValue& value : values) names.append(ToleratedValueName(value));
    return names;
}

py::list LimitResultsOf(const LimitFile& limit_file, const std::vector<LimitOutcome>& outcomes) {
    py::list lines;
    // Outcome i is paired with line i, so the list keeps the limit file's order.
    for (std::size_t i = 0; i < limit_file.lines.size(); ++i) lines.append(LimitResultOf(limit_file.lines[i], outcomes[i]));
    return lines;
}

// The rows of every run, collected in run order.
struct RunRows {
    // Each Add appends one row. worst and drawn are flat row-major buffers: for example 3 runs, 2
    // lines and 4 values give 6 worst entries and 12 drawn entries.
    std::vector<std::int64_t> run;
    std::vector<bool> passed;
    std::vector<double> worst;  // runs x lines
    std::vector<double> drawn;  // runs x values

    void Add(const RunRecord& record) {
        run.push_back(record.run);
        passed.push_back(record.pass);
        for (const LimitOutcome& line : record.lines) worst.push_back(line.worst);
        drawn.insert(drawn.end(), record.drawn.begin(), record.drawn.end());
    }
};

// The flat buffers are reshaped to runs x columns, so with 3 runs and 2 lines, worst becomes a 3 x
// 2 array.
py::object RunTableOf(RunRows&& rows, std::size_t lines, std::size_t values) {
    const auto count = static_cast<py::ssize_t>(rows.run.size());
    py::array_t<bool> passed(count);
    // std::vector<bool> packs its bits and has no data(), so the flags are copied one by one into
    // the numpy bool array.
    std::copy(rows.passed.begin(), rows.passed.end(), passed.mutable_data());
    const auto matrix = [count](std::vector<double>&& entries, std::size_t columns) {
        return ArrayOf(std::move(entries)).reshape({count, static_cast<py::ssize_t>(columns)});
    };
    // This constructor copies the run numbers from the vector's buffer. worst and drawn are handed
    // to ArrayOf by move instead.
    py::array_t<std::int64_t> run(count, rows.run.data());
    return ModuleAttribute("RunTable")(run, passed, matrix(std::move(rows.worst), lines),
                                       matrix(std::move(rows.drawn), values));
}

py::object WorstCaseResultOf(const LimitArguments& arguments, const std::vector<ToleratedValue>& values) {
    // Only WorstCase runs without the GIL. Every Python object is built after the lambda returns
    // and the GIL is held again.
    const std::vector<WorstCaseLine> lines = [&] {
        const py::gil_scoped_release unlocked;
        return WorstCase(arguments.circuit.ladder, arguments.limit_file, arguments.setting, values);
    }();
    py::list results;
    bool passed = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string corner;
        // Each positive sign gives '+' and any other gives '-', so signs {1, -1, 1} give "+-+".
        for (const int sign : lines[i].signs) corner += sign > 0 ? '+' : '-';
        const LimitLine& line = arguments.limit_file.lines[i];
        results.append(ModuleAttribute("WorstCaseLine")(LimitResultOf(line, lines[i].nominal), corner,
                                                        LimitResultOf(line, lines[i].worst_case)));
        // passed is the AND of every line's worst-corner pass. A limit file with no lines leaves
        // it true.
        passed = passed && lines[i].worst_case.pass;
    }
    return ModuleAttribute("WorstCaseResult")(passed, NamesOf(values), results);
}

py::object Yield(const CircuitObject& circuit, const std::filesystem::path& limit_file_path,
                 const YieldArguments& arguments) {
    // All argument checks come before the circuit and limit file are taken up, so a bad argument
    // raises ValueError first.
    const YieldRequest request = RequestOf(arguments);
    const ToleranceDefaults defaults = DefaultsOf(arguments.tolerance);
    const PortChoice ports = PortChoiceOf(arguments.z0, arguments.terminations);
    const LimitArguments inputs = LimitArgumentsOf(circuit, limit_file_path, ports);
    const std::vector<ToleratedValue> values = ToleratedValues(inputs.circuit.ladder, defaults);
    // With worst_case, runs, seed, distribution and table have been validated but play no further
    // part.
    if (arguments.worst_case) return WorstCaseResultOf(inputs, values);

    RunRows rows;
    // The sink captures rows by reference and is only passed when table is set. Otherwise RunYield
    // gets an empty RunSink and nothing is collected.
    const RunSink sink = [&rows](const RunRecord& record) { rows.Add(record); };
    const YieldSummary summary = [&] {
        const py::gil_scoped_release unlocked;
        return RunYield(inputs.circuit.ladder, inputs.limit_file, inputs.setting, values, request,
                        arguments.table ? sink : RunSink{});
    }();
    // The table is built after the GIL is reacquired, because it creates numpy arrays.
    const py::object table = arguments.table
                                 ? RunTableOf(std::move(rows), inputs.limit_file.lines.size(), values.size())
                                 : py::none();
    // RequestOf keeps runs at 1 or more, so the division has a nonzero divisor. For example, 950
    // passes of 1000 give yield_percent 95.0.
    const double fraction = static_cast<double>(summary.passes) / static_cast<double>(summary.runs);
    return ModuleAttribute("YieldResult")(summary.runs, summary.passes, 100.0 * fraction,
                                          py::make_tuple(summary.interval.low, summary.interval.high),
                                          summary.failures, summary.worst_run,
                                          LimitResultsOf(inputs.limit_file, summary.worst_run_lines), NamesOf(values), table);
}

}  // namespace

// The record classes are registered before yield_ so that ModuleAttribute finds them. Their field
// order must match the positional arguments Yield and WorstCaseResultOf pass.
void AddYieldFunction(py::module_& module) {
    AddRecordClass(module, "YieldResult",
                   {"runs", "passes", "yield_percent", "interval", "failures", "worst_run", "worst_run_lines",
                    "values", "table"},
                   kYieldResultDoc);
    AddRecordClass(module, "RunTable", {"run", "passed", "worst", "drawn"}, kRunTableDoc);
    AddRecordClass(module, "WorstCaseResult", {"passed", "values", "lines"}, kWorstCaseResultDoc);
    AddRecordClass(module, "WorstCaseLine", {"nominal", "corner", "worst_case"}, kWorstCaseLineDoc);
    // arg_v passes None for z0 but shows 50 in the signature, so PortChoiceOf applies the command
    // line default. The designated initializers keep the lambda's argument order apart from the
    // struct's.
    module.def(
        "yield_",
        [](const CircuitObject& circuit, const std::filesystem::path& limit_file_path, std::int64_t runs, std::uint64_t seed,
           const std::string& distribution, const std::optional<std::string>& tolerance, bool worst_case,
           const std::optional<double>& z0, bool table, bool terminations) {
            return Yield(circuit, limit_file_path,
                         {.runs = runs,
                          .seed = seed,
                          .distribution = distribution,
                          .tolerance = tolerance,
                          .worst_case = worst_case,
                          .table = table,
                          .z0 = z0,
                          .terminations = terminations});
        },
        "circuit"_a, "limit_file_path"_a, "runs"_a = 1000, "seed"_a = 1, "distribution"_a = "uniform",
        "tolerance"_a = py::none(), "worst_case"_a = false, py::arg_v("z0", py::none(), "50"), "table"_a = false,
        "terminations"_a = false, kYieldDoc);
}

}  // namespace vesk::python
