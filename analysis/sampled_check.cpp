#include "analysis/sampled_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/level_db.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/lossless_sweep.h"

namespace vesk {
namespace {

// Sums of squares closer than this, relatively, might give one level; any
// farther apart give levels more than a thousand units in the last place
// apart.
constexpr double kSameLevelSpread = 1e-9;

// The first largest (or smallest) level over the grid, from A alone. The
// level 20*log10(sqrt(|A|^2)) - gain_hosei grows with the sum of squares, so
// LevelDb is taken at the extreme sum only, and at the earlier points whose
// sums lie so close that their level might be the same. Nothing when a sum
// is not a finite number above 0: LevelDb then treats A apart, and every
// level is to be taken.
std::optional<Extreme> LevelExtreme(std::span<const Complex> a, std::span<const double> grid, double gain_hosei,
                                    Extremum which, std::vector<double>& sums) {
    sums.resize(a.size());
    std::size_t best = 0;
    for (std::size_t b = 0; b < a.size(); ++b) {
        const double sum = a[b].im * a[b].im + a[b].re * a[b].re;  // as LevelDb forms it
        if (!(sum > 0.0 && sum < std::numeric_limits<double>::infinity())) return std::nullopt;
        sums[b] = sum;
        if (which == Extremum::kLargest ? sum > sums[best] : sum < sums[best]) best = b;
    }
    const double level = LevelDb(a[best], gain_hosei);
    const double near = sums[best] * (which == Extremum::kLargest ? 1.0 - kSameLevelSpread : 1.0 + kSameLevelSpread);
    for (std::size_t b = 0; b < best; ++b) {
        const bool close = which == Extremum::kLargest ? sums[b] >= near : sums[b] <= near;
        if (close && LevelDb(a[b], gain_hosei) == level) return Extreme{level, grid[b]};
    }
    return Extreme{level, grid[best]};
}

}  // namespace

SampledCheck::Reads SampledCheck::ReadsOf(LimitQuantity quantity) {
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kLevel:
            return Reads::kA;
        case LimitQuantity::kDelay:
            return Reads::kFirstRow;
        default:
            return Reads::kChain;
    }
}

SampledCheck::SampledCheck(const LimitFile& spec, const ResponseSetting& setting)
    : spec_(spec), setting_(setting) {
    std::vector<const LimitLine*> band_lines;  // the first line of each band
    for (const LimitLine& line : spec.lines) {
        const bool between_ends = ReadsBetweenEnds(line.quantity, setting);
        const auto same_band = [&](const LimitLine* other) {
            return other->from_hz == line.from_hz && other->to_hz == line.to_hz &&
                   ReadsBetweenEnds(other->quantity, setting) == between_ends;
        };
        auto found = std::find_if(band_lines.begin(), band_lines.end(), same_band);
        if (found == band_lines.end()) {
            band_lines.push_back(&line);
            bands_.push_back({BandGrid(line), Reads::kA, between_ends});
            found = band_lines.end() - 1;
        }
        const std::size_t band = static_cast<std::size_t>(found - band_lines.begin());
        band_of_line_.push_back(band);
        bands_[band].reads = std::max(bands_[band].reads, ReadsOf(line.quantity));
    }
}

void SampledCheck::Sweep(const Ladder& ladder, const Band& band) {
    const std::size_t n = band.grid.size();
    switch (band.reads) {
        case Reads::kA:
            a_.resize(n);
            LosslessLadderASweep(ladder, band.grid, a_);
            break;
        case Reads::kFirstRow:
            rows_.resize(n);
            LosslessLadderFirstRowSweep(ladder, band.grid, rows_);
            break;
        case Reads::kChain:
            chains_.resize(n);
            ComputeLadderChainSweep(ladder, band.grid, chains_);
            break;
    }
}

void SampledCheck::TakeValues(const Band& band, const LimitLine& line, const ResponseSetting& ports_setting) {
    values_.resize(band.grid.size());
    switch (band.reads) {
        case Reads::kA:
            std::transform(a_.begin(), a_.end(), values_.begin(),
                           [&](Complex a) { return LevelDb(a, setting_.gain_hosei); });
            break;
        case Reads::kFirstRow:
            // The rows' A and A' are the chain's, bit for bit.
            std::transform(rows_.begin(), rows_.end(), values_.begin(), [&](const FirstRowWithDerivative& row) {
                return PointQuantity(line.quantity) == LimitQuantity::kDelay ? GroupDelay(row.A, row.dA)
                                                                             : LevelDb(row.A, setting_.gain_hosei);
            });
            break;
        case Reads::kChain:
            std::transform(chains_.begin(), chains_.end(), values_.begin(),
                           [&](const ChainWithDerivative& c) { return PointValue(line.quantity, c, ports_setting); });
            break;
    }
}

std::optional<LimitOutcome> SampledCheck::LevelOutcome(const LimitLine& line, std::span<const double> grid) {
    const bool spread = IsSpread(line.quantity);
    const Extreme none{std::nan(""), std::nan("")};
    std::optional<Extreme> largest = none;
    std::optional<Extreme> smallest = none;
    if (spread || line.bound == LimitBound::kMax) {
        largest = LevelExtreme(a_, grid, setting_.gain_hosei, Extremum::kLargest, sums_);
    }
    if (spread || line.bound == LimitBound::kMin) {
        smallest = LevelExtreme(a_, grid, setting_.gain_hosei, Extremum::kSmallest, sums_);
    }
    if (!largest || !smallest) return std::nullopt;
    return OutcomeOfExtremes(line, *largest, *smallest);
}

void SampledCheck::Check(const Ladder& ladder, std::span<LimitOutcome> outcomes) {
    const std::function<double(double)> no_refinement;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Band& b = bands_[band];
        const ReadNetwork network(ladder, setting_, b.between_ends);
        Sweep(network.ladder(), b);
        for (std::size_t i = 0; i < spec_.lines.size(); ++i) {
            if (band_of_line_[i] != band) continue;
            const LimitLine& line = spec_.lines[i];
            if (b.reads == Reads::kA) {
                // The level alone: A as the chain's own A entry, bit for bit.
                if (const auto outcome = LevelOutcome(line, b.grid)) {
                    outcomes[i] = *outcome;
                    continue;
                }
            }
            TakeValues(b, line, network.setting());
            outcomes[i] = LimitOutcomeOf(line, b.grid, values_, Refinement::kSamplesOnly, no_refinement);
        }
    }
}

}  // namespace vesk
