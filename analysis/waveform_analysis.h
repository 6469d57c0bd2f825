// The waveform response as values: the checks first, in the order the user is
// to see their messages, then the response computed once.
#pragma once

#include <span>
#include <stop_token>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/outcome.h"
#include "network/complex.h"
#include "network/transform_workspace.h"

namespace vesk {

// The input waveform and the ladder's output. The output is a view into the
// workspace that computed it: valid until the workspace runs again.
struct WaveformResponse {
    double sampling_period = 0.0;       // microseconds between two samples
    std::vector<double> input;          // the input waveform's samples
    std::span<const Complex> response;  // entry n of the output; the waveform is its real part

    int count() const { return static_cast<int>(input.size()); }
    // Microseconds from the first sample to sample n.
    double TimeUs(int n) const { return static_cast<double>(n) * sampling_period; }
    double Output(int n) const { return response[static_cast<std::size_t>(n)].re; }
};

struct WaveformAnalysis {
    // Shown before anything else, whether the analysis went on or not.
    std::vector<Warning> warnings;
    Outcome<WaveformResponse> response;
};

// Warns about an odd sample count and goes on; then refuses, in this order, a
// record without samples, a zero sampling period and a bad element type.
// The result takes over the circuit's samples. A stop requested through
// `stop` before the response is computed ends it there, with an empty
// response, for the caller who stopped it to throw away.
WaveformAnalysis AnalyseWaveform(CircuitValues circuit, TransformWorkspace& workspace, std::stop_token stop = {});

}  // namespace vesk
