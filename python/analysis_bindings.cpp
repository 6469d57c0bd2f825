#include "python/analysis_bindings.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/frequency_sweep.h"
#include "analysis/read_and_analyse.h"
#include "network/ladder_limits.h"
#include "network/ladder_quantities.h"
#include "app/cli/refusal_text.h"
#include "python/circuit_object.h"
#include "python/float_repr.h"
#include "python/module_attribute.h"
#include "python/notices.h"
#include "python/numpy_arrays.h"
#include "python/record_class.h"
#include "python/reference_ohms.h"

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
    double z0 = 0.0;
};

constexpr const char* kFrequencyResponseDoc =
    "What vesk.freq computes, columns as numpy arrays, entry b at frequency_hz[b]:\n\n"
    "frequency_hz   float64, Hz\n"
    "level_db       float64, 20*log10|A| - gain_hosei\n"
    "phase_deg      float64, -arg A in degrees, unwrapped along the frequencies\n"
    "group_delay_s  float64, Im(A'/A), A' = dA/dw, in seconds\n"
    "zin            complex128, A/C in ohms, the output open\n"
    "abcd           complex128, n x 2 x 2, the chain matrix [[A, B], [C, D]]\n"
    "s              complex128, n x 2 x 2, [[S11, S12], [S21, S22]] for z0\n"
    "z0             float, the reference impedance of s, ohms\n\n"
    "The numbers are those of `vesk freq --csv` (and of --touchstone for s) bit\n"
    "for bit.";

// The frequencies a sweep's argument names, as the command line's `--from`,
// `--to` and `--points` take them.
double FiniteHz(double hz, const char* what) {
    if (!std::isfinite(hz)) {
        throw py::value_error(std::string(what) + " needs a finite number of hertz, not " + FloatRepr(hz));
    }
    return hz;
}

RealArray Sweep(double start, double stop, int points, bool log) {
    if (points < FrequencySweep::kMinPoints || points > FrequencySweep::kMaxPoints) {
        throw py::value_error("points needs a whole number from " + std::to_string(FrequencySweep::kMinPoints) +
                              " to " + std::to_string(FrequencySweep::kMaxPoints) + ", not " +
                              std::to_string(points));
    }
    const FrequencySweep sweep{.from = FiniteHz(start, "start"),
                               .to = FiniteHz(stop, "stop"),
                               .points = points,
                               .scale = log ? SweepScale::kLogarithmic : SweepScale::kLinear};
    const SweepEnds ends = ResolveEnds(sweep, {});
    if (const auto problem = SweepProblem(sweep, ends)) RaiseRefused(CommandLineText("", Refusal{*problem}));
    return ArrayOf(SweepFrequencies(sweep, ends));
}

// [[S11, S12], [S21, S22]] at every point of the analysis, into `out`: the
// values the Touchstone file holds, limits included.
void FillSParameters(const Ladder& ladder, const FrequencyAnalysis& analysis, double z0, std::complex<double>* out) {
    for (std::size_t i = 0; i < analysis.chains.size(); ++i) {
        const SParameters s = SParametersAt(ladder, analysis.frequencies[i], analysis.chains[i], z0);
        for (const Complex entry : {s.s11, s.s12, s.s21, s.s22}) *out++ = {entry.re, entry.im};
    }
}

Outcome<FrequencyAnalysis> Analyse(const CircuitObject& circuit, const CircuitValues& values, const py::object& f) {
    if (f.is_none()) {
        const FrequencyRequest request{.sweep = {}, .level_graph = false, .chain = true};
        if (const auto warning = FileSweepWarning(values.file_sweep, request.sweep)) Tell(circuit.source, *warning);
        const py::gil_scoped_release unlocked;
        return AnalyseFrequency(values, request);
    }
    std::vector<double> frequencies = DoublesOf(f, "f");
    const py::gil_scoped_release unlocked;
    return AnalyseFrequencyAt(values, std::move(frequencies), true);
}

FrequencyResponse Freq(const CircuitObject& circuit, const py::object& f, double z0) {
    CheckReferenceOhms(z0);
    const CircuitValues values = ValuesOf(circuit);
    Outcome<FrequencyAnalysis> outcome = Analyse(circuit, values, f);
    if (outcome.refused()) Tell(circuit.source, WithFileLine(circuit, outcome.refusal()));
    FrequencyAnalysis& analysis = outcome.value();
    ComplexArray s = MatrixArray(analysis.chains.size());
    {
        std::complex<double>* out = s.mutable_data();
        const py::gil_scoped_release unlocked;
        FillSParameters(values.ladder, analysis, z0, out);
    }
    return {.frequency_hz = ArrayOf(std::move(analysis.frequencies)),
            .level_db = ArrayOf(std::move(analysis.levels)),
            .phase_deg = ArrayOf(std::move(analysis.phase_deg)),
            .group_delay_s = ArrayOf(std::move(analysis.group_delay_s)),
            .zin = ArrayOf(std::move(analysis.input_impedance)),
            .abcd = ArrayOf(std::move(analysis.chains)),
            .s = std::move(s),
            .z0 = z0};
}

py::object Wave(const CircuitObject& circuit) {
    CircuitValues values = ValuesOf(circuit);
    const auto workspace = std::make_unique<TransformWorkspace>();
    WaveformAnalysis analysis = [&] {
        const py::gil_scoped_release unlocked;
        return AnalyseWaveform(std::move(values), *workspace);
    }();
    for (const Warning& warning : analysis.warnings) Tell(circuit.source, warning);
    if (analysis.response.refused()) Tell(circuit.source, WithFileLine(circuit, analysis.response.refusal()));
    WaveformResponse& response = analysis.response.value();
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
    return ModuleAttribute("WaveResponse")(time, ArrayOf(std::move(response.input)), output);
}

std::string FrequencyResponseRepr(const FrequencyResponse& response) {
    return "<vesk.FrequencyResponse: " + std::to_string(response.frequency_hz.size()) + " frequencies, z0=" +
           FloatRepr(response.z0) + ">";
}

void AddFrequencyResponse(py::module_& module) {
    py::class_<FrequencyResponse>(module, "FrequencyResponse", kFrequencyResponseDoc)
        .def_readonly("frequency_hz", &FrequencyResponse::frequency_hz, "Hz, the frequencies analysed.")
        .def_readonly("level_db", &FrequencyResponse::level_db, "dB, 20*log10|A| - gain_hosei.")
        .def_readonly("phase_deg", &FrequencyResponse::phase_deg,
                      "Degrees, -arg A unwrapped; NaN where A is 0 or infinite.")
        .def_readonly("group_delay_s", &FrequencyResponse::group_delay_s,
                      "Seconds, Im(A'/A); NaN where A is 0 or infinite.")
        .def_readonly("zin", &FrequencyResponse::zin, "Ohms, A/C with the output open (complex).")
        .def_readonly("abcd", &FrequencyResponse::abcd, "The chain matrix [[A, B], [C, D]] (n x 2 x 2 complex).")
        .def_readonly("s", &FrequencyResponse::s, "S-parameters [[S11, S12], [S21, S22]] for z0 (n x 2 x 2 complex).")
        .def_readonly("z0", &FrequencyResponse::z0, "Ohms, the reference impedance of s at both ports.")
        .def("__len__", [](const FrequencyResponse& r) { return r.frequency_hz.size(); })
        .def("__repr__", &FrequencyResponseRepr);
}

void AddWaveResponse(py::module_& module) {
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
    module.def("freq", &Freq, "circuit"_a, "f"_a = py::none(), "z0"_a = 50.0,
               "The frequency response of the circuit at the frequencies f (vesk.FrequencyResponse).\n\n"
               "f is any one-dimensional array-like of Hz, in any order (the phase is\n"
               "unwrapped along it); None takes the file's own sweep, the 1001 points from\n"
               "f_min to f_max of `vesk freq FILE`. z0 (ohms) is the reference impedance of\n"
               "the S-parameters. A bad element type raises vesk.RefusedError. The GIL is\n"
               "released while the ladder is evaluated.");
    module.def("wave", &Wave, "circuit"_a,
               "The waveform response of the circuit: (time_us, input, output) as a\n"
               "vesk.WaveResponse of float64 numpy arrays, the numbers of `vesk wave --csv`.\n\n"
               "An odd sample count is a vesk.VeskWarning; no samples, a zero sampling period\n"
               "or a bad element type raise vesk.RefusedError. The GIL is released while\n"
               "the response is computed.");
}

}  // namespace vesk::python
