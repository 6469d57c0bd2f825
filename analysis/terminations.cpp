/*
 * Checks that a ladder ends in its own terminating resistors, strips them, and rewrites a
 * whole-ladder frequency analysis to describe the network between them. At each frequency the
 * inner chain is mended at limit points and then loaded by the end resistor, which gives the
 * impedance the source sees. When that chain was mended, or the impedance is not finite, and the
 * ladder without its source resistor has a limit point there, that ladder's own mended impedance
 * is used instead. The ports then move to the end resistances, and the S-parameter limits are
 * taken last, on the inner ladder.
 */
#include "analysis/terminations.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_limits.h"
#include "network/ladder_quantities.h"

namespace vesk {
namespace {

// The same bits in every entry.
bool SameNumbers(const ChainMatrix& x, const ChainMatrix& y) {
    // A bitwise comparison rather than ==, so an entry left as NaN counts as unchanged and only a
    // real mend shows.
    return std::memcmp(&x, &y, sizeof(ChainMatrix)) == 0;
}

}  // namespace

std::optional<Refusal> TerminationsProblem(const Ladder& ladder) {
    const std::vector<Section>& s = ladder.sections;
    // An empty ladder reports kind 0 at both ends and a count of 0 in its refusal.
    const int first = s.empty() ? 0 : s.front().kind;
    const int last = s.empty() ? 0 : s.back().kind;
    // At least two sections are required, because a single section cannot serve as both the source
    // and the load.
    if (s.size() >= 2 && first == SeriesResistor && last == ShuntResistor) return std::nullopt;
    return Refusal{refused::NoTerminations{first, last, static_cast<int>(s.size())}};
}

Ladder InnerLadder(const Ladder& ladder) {
    // Requires the two sections that TerminationsProblem demands; with fewer, begin()+1 would lie
    // past end()-1.
    return {{ladder.sections.begin() + 1, ladder.sections.end() - 1}};
}

Ports EndPorts(const Ladder& ladder) { return {ladder.sections.front().R, ladder.sections.back().R}; }

void UseNetworkBetweenTerminations(const Ladder& ladder, FrequencyAnalysis& analysis) {
    const double load = ladder.sections.back().R;
    const Ladder inner = InnerLadder(ladder);
    // What the source sees: the ladder without its source resistor, whose
    // input impedance takes its limit where the product has no value.
    const Ladder loaded{{ladder.sections.begin() + 1, ladder.sections.end()}};
    // One chain per analysed frequency; analysis.chains and input_impedance are written at the
    // same indices.
    std::vector<ChainWithDerivative> chains(analysis.frequencies.size());
    ComputeLadderChainSweep(inner, analysis.frequencies, chains);
    for (std::size_t b = 0; b < chains.size(); ++b) {
        const double f = analysis.frequencies[b];
        // The inner chain's limits where its product has no value.
        ChainQuantities values{chains[b].value, InputImpedance(chains[b].value), 0.0};
        MendAtLimitPoint(inner, f, values);
        analysis.chains[b] = values.chain;
        analysis.input_impedance[b] = LoadedInputImpedance(values.chain, load);
        const bool mended = !SameNumbers(values.chain, chains[b].value);
        const bool finite = std::isfinite(analysis.input_impedance[b].re) && std::isfinite(analysis.input_impedance[b].im);
        if ((mended || !finite) && IsLimitPoint(loaded, f)) {
            ChainQuantities whole{ComputeLadderChain(loaded, f).value, {}, 0.0};
            whole.input_impedance = InputImpedance(whole.chain);
            MendAtLimitPoint(loaded, f, whole);
            analysis.input_impedance[b] = whole.input_impedance;
        }
    }
    analysis.ports = EndPorts(ladder);
    // Runs after the chains and ports of the inner network are in place.
    TakeSParameterLimits(inner, analysis);
}

}  // namespace vesk
