#include "analysis/terminations.h"

#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_limits.h"
#include "network/ladder_quantities.h"

namespace vesk {

std::optional<Refusal> TerminationsProblem(const Ladder& ladder) {
    const std::vector<Section>& s = ladder.sections;
    const int first = s.empty() ? 0 : s.front().kind;
    const int last = s.empty() ? 0 : s.back().kind;
    if (s.size() >= 2 && first == SeriesResistor && last == ShuntResistor) return std::nullopt;
    return Refusal{refused::NoTerminations{first, last, static_cast<int>(s.size())}};
}

Ladder InnerLadder(const Ladder& ladder) {
    return {{ladder.sections.begin() + 1, ladder.sections.end() - 1}};
}

Ports EndPorts(const Ladder& ladder) { return {ladder.sections.front().R, ladder.sections.back().R}; }

void UseNetworkBetweenTerminations(const Ladder& ladder, FrequencyAnalysis& analysis) {
    const double load = ladder.sections.back().R;
    const Ladder inner = InnerLadder(ladder);
    std::vector<ChainWithDerivative> chains(analysis.frequencies.size());
    ComputeLadderChainSweep(inner, analysis.frequencies, chains);
    for (std::size_t b = 0; b < chains.size(); ++b) {
        // The inner chain's limits where its product has no value.
        ChainQuantities values{chains[b].value, InputImpedance(chains[b].value), 0.0};
        MendAtLimitPoint(inner, analysis.frequencies[b], values);
        analysis.chains[b] = values.chain;
        analysis.input_impedance[b] = LoadedInputImpedance(values.chain, load);
    }
    analysis.ports = EndPorts(ladder);
}

}  // namespace vesk
