#include "analysis/terminations.h"

#include <vector>

#include "network/ladder_chain.h"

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

void UseNetworkBetweenTerminations(const Ladder& ladder, FrequencyAnalysis& analysis) {
    const double load = ladder.sections.back().R;
    std::vector<ChainWithDerivative> chains(analysis.frequencies.size());
    ComputeLadderChainSweep(InnerLadder(ladder), analysis.frequencies, chains);
    for (std::size_t b = 0; b < chains.size(); ++b) {
        analysis.chains[b] = chains[b].value;
        analysis.input_impedance[b] = LoadedInputImpedance(chains[b].value, load);
    }
    analysis.ports = {ladder.sections.front().R, load};
}

}  // namespace vesk
