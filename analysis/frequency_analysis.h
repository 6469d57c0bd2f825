// The frequency characteristic as values: the checks first, in the order the
// user is to see their messages, then the ladder swept once.
#pragma once

#include <stop_token>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/frequency_sweep.h"
#include "analysis/outcome.h"
#include "network/complex.h"
#include "network/ladder_quantities.h"

namespace vesk {

// Pixels of the level graph from 0 dB to Y_max dB: Y_max must leave its
// scale kLevelGraphSpan / Y_max finite.
inline constexpr double kLevelGraphSpan = 700.0;

struct FrequencyRequest {
    FrequencySweep sweep;
    // The level graph is to be drawn. Over the record's own sweep that is the
    // graph with the record's vertical axis, whose settings must make a grid.
    bool level_graph = false;
    // The whole chain matrix and its derivative are wanted, for the phase,
    // the group delay, the input impedance and the S-parameters.
    bool chain = false;
    // The ports of the S-parameters: z0 ohms at both, or with `terminations`
    // the file's first section (a series R) and last (a shunt R), the chain
    // and the input impedance then being those of the network between them.
    double z0 = 50.0;
    bool terminations = false;
    PartOptions parts;  // how the file's annotations become losses
};

struct FrequencyAnalysis {
    SweepEnds ends;
    SweepScale scale = SweepScale::kLinear;
    bool record_sweep = false;        // the record's own 1001 linear points (IsRecordSweep)
    std::vector<double> frequencies;  // Hz, in sweep order
    std::vector<double> levels;       // dB: 20*log10|A| - gain_hosei at each frequency
    double level_at_from = 0.0;       // dB at ends.from, where the graph's curve starts
    double Y_max = 0.0;               // the file's vertical axis settings
    double Y_memori = 0.0;

    // With FrequencyRequest::chain only, one entry per frequency, else empty:
    std::vector<ChainMatrix> chains;      // [A B; C D] of the whole ladder
    std::vector<double> phase_deg;        // -arg A, continuous from 0 Hz (LadderPhaseDegrees)
    std::vector<double> group_delay_s;    // Im(A'/A) with A' = dA/dw; NaN where A is 0 or infinite
    std::vector<Complex> input_impedance; // A / C in ohms, the output open (with terminations: loaded)
    Ports ports;                          // of the S-parameters of `chains`
    // The S-parameters at the sweep points where the chain's product gives
    // none that holds (0 Hz with a series C or shunt L, an ideal open or
    // short, a tank at resonance): their limits, in sweep order. At every
    // other point they are those of `chains` (SParametersAt).
    struct LimitSParameters {
        std::size_t point;
        SParameters s;
    };
    std::vector<LimitSParameters> s_at_limit_points;
};

// Sets analysis.s_at_limit_points from its chains (mended at the limit
// points) and ports, `network` being the ladder whose chains they are.
void TakeSParameterLimits(const Ladder& network, FrequencyAnalysis& analysis);

// Refuses, in this order: a log sweep with an end at or below zero or not
// finite, a bad element type, ends that are no terminations when asked for,
// and, for the level graph, vertical axis
// settings with which its grid would not end or whose scale is not finite.
// A stop requested through `stop` ends the sweep early, between two chunks of
// frequencies; what it returns then is incomplete and for the caller who
// stopped it to throw away.
Outcome<FrequencyAnalysis> AnalyseFrequency(const CircuitValues& circuit, const FrequencyRequest& request,
                                            std::stop_token stop = {});

// The same values at the given frequencies, in their order, which need
// neither rise nor be evenly spaced (the phase is unwrapped along them):
// refuses a bad element type only. The ends are the first and the last
// frequency; the scale is linear and record_sweep false.
Outcome<FrequencyAnalysis> AnalyseFrequencyAt(const CircuitValues& circuit, std::vector<double> frequencies,
                                              bool chain, std::stop_token stop = {});

}  // namespace vesk
