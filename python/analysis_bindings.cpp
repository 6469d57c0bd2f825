/*
 * Binds vesk.sweep, vesk.freq and vesk.wave and the classes of their results. Freq and Wave follow
 * one path: the keyword options are converted first, and the circuit's sections are copied into
 * CircuitValues. The part options are then applied to that copy and the analysis runs with the GIL
 * released. Warnings and refusals go to Tell before the results are moved into numpy arrays.
 * Analyse chooses between the file's own sweep and caller-given frequencies and sets the ports the
 * S-parameters refer to. FillSParameters then writes those S-parameters into an n × 2 × 2 array
 * allocated beforehand.
 */
#include "python/analysis_bindings.h"

#include <pybind11/stl.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/frequency_sweep.h"
#include "analysis/read_and_analyse.h"
#include "analysis/terminations.h"
#include "network/ladder.h"
#include "analysis/quantity_table.h"
#include "network/ladder_quantities.h"
#include "app/cli/refusal_text.h"
#include "python/circuit_object.h"
#include "python/float_repr.h"
#include "python/module_attribute.h"
#include "python/notices.h"
#include "python/numpy_arrays.h"
#include "python/part_options.h"
#include "python/port_choice.h"
#include "python/record_class.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace vesk::python {
namespace {

// The columns of vesk.freq, one entry per frequency.
struct FrequencyResponse {
    RealArray frequency_hz;
    RealArray level_db;
    RealArray phase_deg;
    RealArray group_delay_s;
    ComplexArray zin;
    ComplexArray abcd;
    ComplexArray s;
    // Port 1's reference is source and port 2's is load; equal values mean one z0 at both ports.
    Ports ports;  // of s
};

constexpr const char* kFrequencyResponseDoc =
    "What vesk.freq computes, columns as numpy arrays, entry b at frequency_hz[b]:\n\n"
    "frequency_hz   float64, Hz\n"
    "level_db       float64, 20*log10|A| - gain_hosei\n"
    "phase_deg      float64, -arg A in degrees, unwrapped along the frequencies\n"
    "group_delay_s  float64, Im(A'/A), A' = dA/dw, in seconds\n"
    "zin            complex128, A/C in ohms, the output open\n"
    "abcd           complex128, n x 2 x 2, the chain matrix [[A, B], [C, D]]\n"
    "s              complex128, n x 2 x 2, [[S11, S12], [S21, S22]] for the ports\n"
    "z0             float, the reference impedance of s at port 1, ohms\n"
    "ports          (float, float), the reference impedances of port 1 and port 2\n\n"
    "With terminations=True, zin, abcd and s are those of the network between\n"
    "the end resistors, zin with the load connected, and the ports are the\n"
    "resistors; the level, the phase and the delay stay the whole ladder's.\n\n"
    "The numbers are those of `vesk freq --csv` (and of --touchstone for s) bit\n"
    "for bit; s of unequal ports, which Touchstone 1.1 cannot hold, is the one\n"
    "the s11 and s21 columns are taken from.";

constexpr const char* kFreqDoc =
    "The frequency response of the circuit at the frequencies f (vesk.FrequencyResponse).\n\n"
    "f is any one-dimensional array-like of Hz, in any order (the phase is\n"
    "unwrapped along it); None takes the file's own sweep, the 1001 points from\n"
    "f_min to f_max of `vesk freq FILE`. The keywords are the options of\n"
    "`vesk freq`:\n\n"
    "z0            ohms, the reference impedance of the S-parameters at both\n"
    "              ports (--z0); None as not given, 50\n"
    "terminations  the first section (a series R) and the last (a shunt R) are\n"
    "              the source's and the load's resistance: the ports of s, and\n"
    "              abcd, zin and s those of the network between them\n"
    "              (--terminations); it goes without z0\n"
    "inductor_q    the Q of every L1 without a Q of its own (Q_L1 inf, unless\n"
    "              the file's line says Q inf): Q, or (Q, HZ) for the loss that\n"
    "              Q gives at HZ (--inductor-q Q[@HZ]); Q above 0, inf lossless\n"
    "capacitor_q   the same for every C1 (--capacitor-q)\n"
    "ideal         every L1 and C1 lossless, whatever its Q (--ideal); it goes\n"
    "              without inductor_q and capacitor_q\n\n"
    "The circuit itself is left as it is. A bad keyword value raises ValueError\n"
    "with the command line's message; a bad element type, or terminations on a\n"
    "circuit without such ends, raises vesk.RefusedError. The GIL is released\n"
    "while the ladder is evaluated.";

// The frequencies a sweep's argument names, as the command line's `--from`,
// `--to` and `--points` take them.
double FiniteHz(double hz, const char* what) {
    // NaN and both infinities are refused, and the message names the argument and shows the value
    // through FloatRepr.
    if (!std::isfinite(hz)) {
        throw py::value_error(std::string(what) + " needs a finite number of hertz, not " + FloatRepr(hz));
    }
    return hz;
}

RealArray Sweep(double start, double stop, int points, bool log) {
    // The point count is checked before either end, so a bad count is reported even when the ends
    // are bad too.
    if (points < FrequencySweep::kMinPoints || points > FrequencySweep::kMaxPoints) {
        throw py::value_error("points needs a whole number from " + std::to_string(FrequencySweep::kMinPoints) +
                              " to " + std::to_string(FrequencySweep::kMaxPoints) + ", not " +
                              std::to_string(points));
    }
    // Designated initializers are evaluated in order, so start is checked before stop.
    const FrequencySweep sweep{.from = FiniteHz(start, "start"),
                               .to = FiniteHz(stop, "stop"),
                               .points = points,
                               .scale = log ? SweepScale::kLogarithmic : SweepScale::kLinear};
    const SweepEnds ends = ResolveEnds(sweep, {});
    // The refusal is formatted as the command line's text with no file name.
    if (const auto problem = SweepProblem(sweep, ends)) RaiseRefused(CommandLineText("", Refusal{*problem}));
    return ArrayOf(SweepFrequencies(sweep, ends));
}

// [[S11, S12], [S21, S22]] at every point of the analysis, for its ports,
// into `out`: the S-parameters the CSV's s11 and s21 columns are taken from
// and, with one reference at both ports, the Touchstone file holds, limits
// included.
void FillSParameters(const FrequencyAnalysis& analysis, std::complex<double>* out) {
    // Writes four complex values per frequency in the order S11, S12, S21, S22, matching [[S11,
    // S12], [S21, S22]] in row-major order. out must hold 4 × chains.size() entries.
    for (std::size_t i = 0; i < analysis.chains.size(); ++i) {
        const SParameters s = SParametersAt(analysis, i);
        for (const Complex entry : {s.s11, s.s12, s.s21, s.s22}) *out++ = {entry.re, entry.im};
    }
}

Outcome<FrequencyAnalysis> Analyse(const CircuitObject& circuit, const CircuitValues& values, const py::object& f,
                                   const PortChoice& ports) {
    // None asks for the file's own sweep, with the chain matrix computed and no level graph.
    if (f.is_none()) {
        const FrequencyRequest request{.sweep = {},
                                       .level_graph = false,
                                       .chain = true,
                                       .z0 = ports.z0,
                                       .terminations = ports.terminations,
                                       .parts = {}};
        // This warning is told while the GIL is still held; only the analysis itself runs
        // unlocked.
        if (const auto warning = FileSweepWarning(values.file_sweep, request.sweep)) Tell(circuit.source, *warning);
        const py::gil_scoped_release unlocked;
        return AnalyseFrequency(values, request);
    }
    // The array-like is converted while the GIL is held, since it reads a Python object.
    std::vector<double> frequencies = DoublesOf(f, "f");
    // Refused as the file's sweep would be: after a bad section type.
    if (ports.terminations && !FindTypeError(values.ladder)) {
        if (const auto problem = TerminationsProblem(values.ladder)) Tell(circuit.source, *problem);
    }
    const py::gil_scoped_release unlocked;
    // The release lasts to the end of the function, so UseNetworkBetweenTerminations also runs
    // without the GIL.
    Outcome<FrequencyAnalysis> outcome = AnalyseFrequencyAt(values, std::move(frequencies), true);
    if (outcome.refused()) return outcome;
    // With terminations, the end resistors become the ports and the network between them is used.
    // Otherwise both ports take z0.
    if (ports.terminations) {
        UseNetworkBetweenTerminations(values.ladder, outcome.value());
    } else {
        outcome.value().ports = {ports.z0, ports.z0};
    }
    return outcome;
}

// The keywords of vesk.freq after the circuit and the frequencies.
struct FreqOptions {
    std::optional<double> z0;
    bool terminations = false;
    QArgument inductor_q;
    QArgument capacitor_q;
    bool ideal = false;
};

FrequencyResponse Freq(const CircuitObject& circuit, const py::object& f, const FreqOptions& options) {
    // The keywords are converted before the circuit is read, so a bad option raises before any
    // analysis work.
    const PortChoice ports = PortChoiceOf(options.z0, options.terminations);
    const PartOptions parts = PartOptionsOf(options.inductor_q, options.capacitor_q, options.ideal);
    CircuitValues values = ValuesOf(circuit);
    // The part options change only the copied ladder, so the Python circuit's sections keep their
    // values.
    ApplyPartOptions(circuit, parts, values.ladder);
    Outcome<FrequencyAnalysis> outcome = Analyse(circuit, values, f, ports);
    // WithFileLine adds the file's line to a bad-type refusal when the section still matches the
    // file.
    if (outcome.refused()) Tell(circuit.source, WithFileLine(circuit, outcome.refusal()));
    FrequencyAnalysis& analysis = outcome.value();
    // The array is allocated and its data pointer taken while the GIL is held; only the filling
    // runs unlocked.
    ComplexArray s = MatrixArray(analysis.chains.size());
    {
        std::complex<double>* out = s.mutable_data();
        const py::gil_scoped_release unlocked;
        FillSParameters(analysis, out);
    }
    // The analysis' vectors are moved into arrays, so analysis must not be read after this.
    return {.frequency_hz = ArrayOf(std::move(analysis.frequencies)),
            .level_db = ArrayOf(std::move(analysis.levels)),
            .phase_deg = ArrayOf(std::move(analysis.phase_deg)),
            .group_delay_s = ArrayOf(std::move(analysis.group_delay_s)),
            .zin = ArrayOf(std::move(analysis.input_impedance)),
            .abcd = ArrayOf(std::move(analysis.chains)),
            .s = std::move(s),
            .ports = analysis.ports};
}

py::object Wave(const CircuitObject& circuit, const QArgument& inductor_q, const QArgument& capacitor_q, bool ideal) {
    const PartOptions parts = PartOptionsOf(inductor_q, capacitor_q, ideal);
    CircuitValues values = ValuesOf(circuit);
    ApplyPartOptions(circuit, parts, values.ladder);
    // The workspace lives on the heap and stays until Wave returns.
    const auto workspace = std::make_unique<TransformWorkspace>();
    WaveformAnalysis analysis = [&] {
        const py::gil_scoped_release unlocked;
        return AnalyseWaveform(std::move(values), *workspace);
    }();
    for (const Warning& warning : analysis.warnings) Tell(circuit.source, warning);
    // Warnings are told first, then any refusal, with the file line added as in Freq.
    if (analysis.response.refused()) Tell(circuit.source, WithFileLine(circuit, analysis.response.refusal()));
    WaveformResponse& response = analysis.response.value();
    // Both arrays have one entry per sample and are filled without the GIL; TimeUs gives
    // microseconds.
    RealArray time(response.count());
    RealArray output(response.count());
    {
        double* time_us = time.mutable_data();
        double* out = output.mutable_data();
        const py::gil_scoped_release unlocked;
        for (int n = 0; n < response.count(); ++n) {
            time_us[n] = response.TimeUs(n);
            out[n] = response.Output(n);
        }
    }
    // Builds the WaveResponse class registered in this module, with positional arguments in the
    // field order time_us, input, output.
    return ModuleAttribute("WaveResponse")(time, ArrayOf(std::move(response.input)), output);
}

std::string FrequencyResponseRepr(const FrequencyResponse& response) {
    const Ports& ports = response.ports;
    // Shows a single z0 when both ports are equal, otherwise the pair of port impedances.
    return "<vesk.FrequencyResponse: " + std::to_string(response.frequency_hz.size()) + " frequencies, " +
           (ports.source == ports.load ? "z0=" + FloatRepr(ports.source)
                                       : "ports=(" + FloatRepr(ports.source) + ", " + FloatRepr(ports.load) + ")") +
           ">";
}

void AddFrequencyResponse(py::module_& module) {
    // Every attribute is read-only; z0 and ports are derived from the stored Ports.
    py::class_<FrequencyResponse>(module, "FrequencyResponse", kFrequencyResponseDoc)
        .def_readonly("frequency_hz", &FrequencyResponse::frequency_hz, "Hz, the frequencies analysed.")
        .def_readonly("level_db", &FrequencyResponse::level_db, "dB, 20*log10|A| - gain_hosei.")
        .def_readonly("phase_deg", &FrequencyResponse::phase_deg,
                      "Degrees, -arg A unwrapped; NaN where A is 0 or infinite.")
        .def_readonly("group_delay_s", &FrequencyResponse::group_delay_s,
                      "Seconds, Im(A'/A); NaN where A is 0 or infinite.")
        .def_readonly("zin", &FrequencyResponse::zin,
                      "Ohms, A/C with the output open (complex); with terminations what the source sees, the load "
                      "connected.")
        .def_readonly("abcd", &FrequencyResponse::abcd,
                      "The chain matrix [[A, B], [C, D]] (n x 2 x 2 complex); with terminations of the network "
                      "between the end resistors.")
        .def_readonly("s", &FrequencyResponse::s,
                      "S-parameters [[S11, S12], [S21, S22]] for the ports (n x 2 x 2 complex).")
        .def_property_readonly(
            "z0", [](const FrequencyResponse& r) { return r.ports.source; },
            "Ohms, the reference impedance of s at port 1: z0, or the source's resistance with terminations.")
        .def_property_readonly(
            "ports", [](const FrequencyResponse& r) { return py::make_tuple(r.ports.source, r.ports.load); },
            "Ohms, the reference impedances (port 1, port 2) of s: (z0, z0), or the end resistors with terminations.")
        .def("__len__", [](const FrequencyResponse& r) { return r.frequency_hz.size(); })
        .def("__repr__", &FrequencyResponseRepr);
}

void AddWaveResponse(py::module_& module) {
    // The field order here fixes the order of the unpacking t, x, y.
    AddRecordClass(module, "WaveResponse", {"time_us", "input", "output"},
                   "What vesk.wave computes, three float64 numpy arrays of one entry per sample:\n"
                   "time_us (microseconds from the first sample), input (the waveform) and output\n"
                   "(the ladder's output). Unpacks as t, x, y = vesk.wave(c).");
}

}  // namespace

void AddAnalysisFunctions(py::module_& module) {
    AddFrequencyResponse(module);
    AddWaveResponse(module);
    module.def("sweep", &Sweep, "start"_a, "stop"_a, "points"_a = FrequencySweep::kDefaultPoints, "log"_a = false,
               "The frequencies of a sweep from start to stop Hz (float64 numpy array).\n\n"
               "The same points as `vesk freq --from START --to STOP --points POINTS\n"
               "[--sweep log]`: points from 2 to 1000001; a log sweep needs both ends above\n"
               "0 Hz (vesk.RefusedError otherwise).");
    // Gathers the keywords into FreqOptions. Every argument after f is keyword-only, and arg_v
    // shows z0's default as 50 while passing None.
    module.def(
        "freq",
        [](const CircuitObject& circuit, const py::object& f, const std::optional<double>& z0, bool terminations,
           const QArgument& inductor_q, const QArgument& capacitor_q, bool ideal) {
            return Freq(circuit, f,
                        {.z0 = z0,
                         .terminations = terminations,
                         .inductor_q = inductor_q,
                         .capacitor_q = capacitor_q,
                         .ideal = ideal});
        },
        "circuit"_a, "f"_a = py::none(), py::kw_only(), py::arg_v("z0", py::none(), "50"), "terminations"_a = false,
        "inductor_q"_a = py::none(), "capacitor_q"_a = py::none(), "ideal"_a = false, kFreqDoc);
    // The part keywords are keyword-only and default to None and False, as in freq.
    module.def("wave", &Wave, "circuit"_a, py::kw_only(), "inductor_q"_a = py::none(), "capacitor_q"_a = py::none(),
               "ideal"_a = false,
               "The waveform response of the circuit: (time_us, input, output) as a\n"
               "vesk.WaveResponse of float64 numpy arrays, the numbers of `vesk wave --csv`.\n\n"
               "inductor_q, capacitor_q and ideal are those of vesk.freq (`vesk wave\n"
               "--inductor-q`, `--capacitor-q`, `--ideal`). An odd sample count is a\n"
               "vesk.VeskWarning; no samples, a zero sampling period or a bad element\n"
               "type raise vesk.RefusedError. The GIL is released while the response is\n"
               "computed.");
}

}  // namespace vesk::python
