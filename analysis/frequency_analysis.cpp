#include "analysis/frequency_analysis.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "analysis/level_db.h"
#include "analysis/terminations.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_limits.h"
#include "network/ladder_phase.h"
#include "network/ladder_sweep.h"
#include "network/ladder_quantities.h"

namespace vesk {
namespace {

constexpr double kMaxGridRatio = 1000.0;  // grid lines the level graph may draw

// Frequencies swept between two looks at the stop request: a multiple of the
// sweeps' own blocks, short enough for a stop to be heard at once.
constexpr std::size_t kStopCheckChunk = 8192;

// sweep(ladder, frequencies, out) chunk by chunk until done or stopped. The
// frequencies are independent of each other, so the entries are those of
// one call over the whole sweep bit for bit.
template <typename Entry, typename Sweep>
void SweepInChunks(Sweep sweep, const Ladder& ladder, std::span<const double> frequencies,
                   std::span<Entry> out, const std::stop_token& stop) {
    for (std::size_t start = 0; start < frequencies.size() && !stop.stop_requested(); start += kStopCheckChunk) {
        const std::size_t count = std::min(kStopCheckChunk, frequencies.size() - start);
        sweep(ladder, frequencies.subspan(start, count), out.subspan(start, count));
    }
}

// The level graph's grid ends, and its scale is defined, only for finite,
// non-zero settings of the same sign whose scale stays finite; the ratio
// bounds the number of lines.
bool LevelAxisUsable(const PlotSettings& plot) {
    const double y_max = plot.Y_max;
    const double step = plot.Y_memori;
    if (!std::isfinite(y_max) || !std::isfinite(step) || y_max == 0.0 || step == 0.0) return false;
    if ((y_max > 0.0) != (step > 0.0)) return false;
    if (!std::isfinite(kLevelGraphSpan / y_max)) return false;
    return y_max / step <= kMaxGridRatio;
}

// The chain matrix at every frequency, and what follows from it and its
// derivative: the continuous phase, the group delay and the input impedance.
void AddChainQuantities(const Ladder& ladder, FrequencyAnalysis& analysis, const std::stop_token& stop) {
    const std::size_t count = analysis.frequencies.size();
    analysis.chains.reserve(count);
    analysis.group_delay_s.reserve(count);
    analysis.input_impedance.reserve(count);
    std::vector<ChainWithDerivative> chains(count);
    SweepInChunks(ComputeLadderChainSweep, ladder, analysis.frequencies, std::span<ChainWithDerivative>(chains), stop);
    for (std::size_t b = 0; b < count; ++b) {
        const ChainWithDerivative& chain = chains[b];
        analysis.group_delay_s.push_back(GroupDelay(chain.value.A, chain.derivative.A));
        analysis.input_impedance.push_back(InputImpedance(chain.value));
        analysis.chains.push_back(chain.value);
    }
    if (!stop.stop_requested()) analysis.phase_deg = LadderPhaseDegrees(ladder, analysis.frequencies, chains);
}

// The chain's entries, the input impedance and the delay at the points
// where the product gives no value or the fixed 0 Hz entries: their limits.
// The levels are taken before, from the described A. A stopped analysis is
// thrown away, so it takes none.
void TakeLimits(const Ladder& ladder, FrequencyAnalysis& analysis, const std::stop_token& stop) {
    for (std::size_t b = 0; b < analysis.chains.size() && !stop.stop_requested(); ++b) {
        ChainQuantities values{analysis.chains[b], analysis.input_impedance[b], analysis.group_delay_s[b]};
        MendAtLimitPoint(ladder, analysis.frequencies[b], values);
        analysis.chains[b] = values.chain;
        analysis.input_impedance[b] = values.input_impedance;
        analysis.group_delay_s[b] = values.group_delay;
    }
}

bool AllFinite(std::initializer_list<Complex> numbers) {
    return std::all_of(numbers.begin(), numbers.end(),
                       [](Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); });
}

}  // namespace

void TakeSParameterLimits(const Ladder& network, FrequencyAnalysis& analysis) {
    analysis.s_at_limit_points.clear();
    for (std::size_t b = 0; b < analysis.chains.size(); ++b) {
        const double f = analysis.frequencies[b];
        const ChainMatrix& m = analysis.chains[b];
        const SParameters s = ComputeSParameters(m, analysis.ports);
        const bool finite = AllFinite({m.A, m.B, m.C, m.D, s.s11, s.s21, s.s12, s.s22});
        // The cheap look first: elsewhere the chain's own S-parameters hold,
        // as SParametersAt keeps them.
        if (f != 0.0 && finite) continue;
        if (!IsLimitPoint(network, f)) continue;
        analysis.s_at_limit_points.push_back({b, SParametersAt(network, f, m, analysis.ports)});
    }
}

namespace {

// The level at analysis.ends.from and at every frequency, and with `chain`
// the chain quantities; the ladder has passed FindTypeError.
void SweepLadder(const CircuitValues& circuit, bool chain, bool terminations, FrequencyAnalysis& analysis,
                 const std::stop_token& stop) {
    const Ladder& ladder = circuit.ladder;
    const auto level = [&](Complex a) { return LevelDb(a, circuit.plot.gain_hosei); };
    analysis.level_at_from = level(ComputeLadderA(ladder, analysis.ends.from));
    analysis.levels.reserve(analysis.frequencies.size());
    if (!chain) {
        std::vector<Complex> a(analysis.frequencies.size());
        SweepInChunks(ComputeLadderASweep, ladder, analysis.frequencies, std::span<Complex>(a), stop);
        for (const Complex entry : a) analysis.levels.push_back(level(entry));
        return;
    }
    AddChainQuantities(ladder, analysis, stop);
    for (const ChainMatrix& m : analysis.chains) analysis.levels.push_back(level(m.A));
    TakeLimits(ladder, analysis, stop);
    if (terminations) {
        UseNetworkBetweenTerminations(ladder, analysis);
    } else {
        TakeSParameterLimits(ladder, analysis);
    }
}

}  // namespace

Outcome<FrequencyAnalysis> AnalyseFrequency(const CircuitValues& circuit, const FrequencyRequest& request,
                                            std::stop_token stop) {
    const Ladder& ladder = circuit.ladder;
    const PlotSettings& plot = circuit.plot;
    const SweepEnds ends = ResolveEnds(request.sweep, circuit.file_sweep);
    if (auto problem = SweepProblem(request.sweep, ends)) return Refusal{*problem};
    if (const auto error = FindTypeError(ladder)) return Refusal{refused::BadElementType{error->index, error->type}};
    if (request.terminations) {
        if (auto problem = TerminationsProblem(ladder)) return Refusal{*problem};
    }
    const bool record_sweep = IsRecordSweep(request.sweep, circuit.file_sweep);
    if (request.level_graph && record_sweep && !LevelAxisUsable(plot)) {
        return Refusal{refused::BadVerticalAxis{plot.Y_max, plot.Y_memori}};
    }

    FrequencyAnalysis analysis;
    analysis.ends = ends;
    analysis.scale = request.sweep.scale;
    analysis.record_sweep = record_sweep;
    analysis.Y_max = plot.Y_max;
    analysis.Y_memori = plot.Y_memori;
    analysis.ports = {request.z0, request.z0};
    analysis.frequencies = SweepFrequencies(request.sweep, ends);
    SweepLadder(circuit, request.chain, request.terminations, analysis, stop);
    return analysis;
}

Outcome<FrequencyAnalysis> AnalyseFrequencyAt(const CircuitValues& circuit, std::vector<double> frequencies,
                                              bool chain, std::stop_token stop) {
    if (const auto error = FindTypeError(circuit.ladder)) {
        return Refusal{refused::BadElementType{error->index, error->type}};
    }
    FrequencyAnalysis analysis;
    if (!frequencies.empty()) analysis.ends = {frequencies.front(), frequencies.back()};
    analysis.Y_max = circuit.plot.Y_max;
    analysis.Y_memori = circuit.plot.Y_memori;
    analysis.frequencies = std::move(frequencies);
    const double z0 = FrequencyRequest{}.z0;
    analysis.ports = {z0, z0};
    SweepLadder(circuit, chain, false, analysis, stop);
    return analysis;
}

}  // namespace vesk
