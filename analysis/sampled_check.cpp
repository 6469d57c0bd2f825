#include "analysis/sampled_check.h"

#include <algorithm>

#include "analysis/level_db.h"
#include "network/ladder_chain.h"
#include "network/ladder_sweep.h"

namespace vesk {

SampledCheck::SampledCheck(const Specification& spec, const ResponseSetting& setting)
    : spec_(spec), setting_(setting) {
    std::vector<const LimitLine*> band_lines;  // the first line of each band
    for (const LimitLine& line : spec.lines) {
        const auto same_band = [&](const LimitLine* other) {
            return other->from_hz == line.from_hz && other->to_hz == line.to_hz;
        };
        auto found = std::find_if(band_lines.begin(), band_lines.end(), same_band);
        if (found == band_lines.end()) {
            band_lines.push_back(&line);
            bands_.push_back({BandGrid(line), false});
            found = band_lines.end() - 1;
        }
        const std::size_t band = static_cast<std::size_t>(found - band_lines.begin());
        band_of_line_.push_back(band);
        bands_[band].needs_chain = bands_[band].needs_chain || PointQuantity(line.quantity) != LimitQuantity::kLevel;
    }
}

void SampledCheck::Sweep(const Ladder& ladder, const Band& band) {
    const std::size_t n = band.grid.size();
    if (band.needs_chain) {
        chains_.resize(n);
        ComputeLadderChainSweep(ladder, band.grid, chains_);
    } else {
        a_.resize(n);
        ComputeLadderASweep(ladder, band.grid, a_);
    }
}

void SampledCheck::Check(const Ladder& ladder, std::span<LimitOutcome> outcomes) {
    const std::function<double(double)> no_refinement;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Band& b = bands_[band];
        Sweep(ladder, b);
        values_.resize(b.grid.size());
        for (std::size_t i = 0; i < spec_.lines.size(); ++i) {
            if (band_of_line_[i] != band) continue;
            const LimitLine& line = spec_.lines[i];
            if (b.needs_chain) {
                std::transform(chains_.begin(), chains_.end(), values_.begin(),
                               [&](const ChainWithDerivative& c) { return PointValue(line.quantity, c, setting_); });
            } else {
                // The level alone: A as the chain's own A entry, bit for bit.
                std::transform(a_.begin(), a_.end(), values_.begin(),
                               [&](Complex a) { return LevelDb(a, setting_.gain_hosei); });
            }
            outcomes[i] = LimitOutcomeOf(line, b.grid, values_, Refinement::kSamplesOnly, no_refinement);
        }
    }
}

}  // namespace vesk
