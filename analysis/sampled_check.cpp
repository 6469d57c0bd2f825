#include "analysis/sampled_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/level_db.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/lossless_sweep.h"
#include "network/vector_clones.h"

namespace vesk {
namespace {

// Sums of squares closer than this, relatively, might give one level; any
// farther apart give levels more than a thousand units in the last place
// apart.
constexpr double kSameLevelSpread = 1e-9;

// sums[b] = |a[b]|^2 as LevelDb forms it; false when one is not a finite
// number above 0 (LevelDb then treats A apart).
VESK_VECTOR_CLONES bool SumsOfSquares(std::span<const Complex> a, std::span<double> sums) {
    unsigned all_plain = 1;
    for (std::size_t b = 0; b < a.size(); ++b) {
        const double sum = a[b].im * a[b].im + a[b].re * a[b].re;
        sums[b] = sum;
        all_plain &= ((sum > 0.0) & (sum < std::numeric_limits<double>::infinity())) ? 1u : 0u;
    }
    return all_plain != 0;
}

// True when a sum lies at or beyond `near` in the searched direction.
VESK_VECTOR_CLONES bool AnyReaches(std::span<const double> sums, double near, Extremum which) {
    const double sign = which == Extremum::kLargest ? 1.0 : -1.0;
    unsigned reached = 0;
    for (const double sum : sums) reached |= (sign * sum >= sign * near) ? 1u : 0u;
    return reached != 0;
}

// The first largest (or smallest) level over the grid, from A and its sums
// of squares (every one a finite number above 0). The level
// 20*log10(sqrt(|A|^2)) - gain_hosei grows with the sum of squares, so
// LevelDb is taken at the extreme sum only, and at the earlier points whose
// sums lie so close that their level might be the same.
Extreme LevelExtreme(std::span<const Complex> a, std::span<const double> sums, std::span<const double> grid,
                     double gain_hosei, Extremum which) {
    const std::size_t best = *FirstExtremeIndex(sums, which);
    const double level = LevelDb(a[best], gain_hosei);
    const double near = sums[best] * (which == Extremum::kLargest ? 1.0 - kSameLevelSpread : 1.0 + kSameLevelSpread);
    const std::span<const double> before = sums.first(best);
    if (AnyReaches(before, near, which)) {
        for (std::size_t b = 0; b < best; ++b) {
            const bool close = which == Extremum::kLargest ? sums[b] >= near : sums[b] <= near;
            if (close && LevelDb(a[b], gain_hosei) == level) return Extreme{level, grid[b]};
        }
    }
    return Extreme{level, grid[best]};
}

}  // namespace

SampledCheck::Reads SampledCheck::ReadsOf(LimitQuantity quantity) {
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kLevel:
            return Reads::kA;
        case LimitQuantity::kDelay:
            return Reads::kDelay;
        default:
            return Reads::kChain;
    }
}

SampledCheck::SampledCheck(const LimitFile& limit_file, const ResponseSetting& setting)
    : limit_file_(limit_file), setting_(setting) {
    std::vector<const LimitLine*> band_lines;  // the first line of each band
    for (const LimitLine& line : limit_file.lines) {
        const bool between_ends = ReadsBetweenEnds(line.quantity, setting);
        const auto same_band = [&](const LimitLine* other) {
            return other->from_hz == line.from_hz && other->to_hz == line.to_hz &&
                   ReadsBetweenEnds(other->quantity, setting) == between_ends;
        };
        auto found = std::find_if(band_lines.begin(), band_lines.end(), same_band);
        if (found == band_lines.end()) {
            band_lines.push_back(&line);
            bands_.push_back({OmegaGrid(BandGrid(line)), Reads::kA, between_ends});
            found = band_lines.end() - 1;
        }
        const std::size_t band = static_cast<std::size_t>(found - band_lines.begin());
        band_of_line_.push_back(band);
        bands_[band].reads = std::max(bands_[band].reads, ReadsOf(line.quantity));
    }
}

void SampledCheck::Sweep(const Ladder& ladder, const Band& band) {
    const std::size_t n = band.grid.size();
    sums_ready_ = false;
    switch (band.reads) {
        case Reads::kA:
            a_.resize(n);
            LosslessLadderASweep(ladder, band.grid, a_);
            break;
        case Reads::kDelay:
            a_.resize(n);
            delays_.resize(n);
            LosslessLadderDelaySweep(ladder, band.grid, a_, delays_);
            TakeDelayLimits(ladder, band.grid.frequencies());
            break;
        case Reads::kChain:
            chains_.resize(n);
            ComputeLadderChainSweep(ladder, band.grid.frequencies(), chains_);
            break;
    }
}

void SampledCheck::TakeDelayLimits(const Ladder& ladder, std::span<const double> grid) {
    // Most grids hold no such point: one pass side by side tells.
    unsigned any = 0;
    for (std::size_t b = 0; b < grid.size(); ++b) {
        any |= ((grid[b] == 0.0) | !(std::abs(delays_[b]) <= std::numeric_limits<double>::max())) ? 1u : 0u;
    }
    if (any == 0) return;
    for (std::size_t b = 0; b < grid.size(); ++b) {
        // Only there may the delay be a limit (the chain's own delay is
        // mended only where it is fixed or not finite).
        if (grid[b] != 0.0 && std::isfinite(delays_[b])) continue;
        delays_[b] = PointValueAt(LimitQuantity::kDelay, ladder, grid[b], ComputeLadderChain(ladder, grid[b]), setting_);
    }
}

std::span<const double> SampledCheck::ValuesOf(const Band& band, const LimitLine& line, const ReadNetwork& network) {
    if (band.reads == Reads::kChain) {
        const std::span<const double> grid = band.grid.frequencies();
        values_.resize(chains_.size());
        for (std::size_t b = 0; b < grid.size(); ++b) {
            values_[b] = PointValueAt(line.quantity, network.ladder(), grid[b], chains_[b], network.setting());
        }
        return values_;
    }
    // The A entries and delays are the chain's, bit for bit.
    if (PointQuantity(line.quantity) == LimitQuantity::kDelay) return delays_;
    values_.resize(a_.size());
    std::transform(a_.begin(), a_.end(), values_.begin(), [&](Complex a) { return LevelDb(a, setting_.gain_hosei); });
    return values_;
}

std::optional<LimitOutcome> SampledCheck::LevelOutcome(const LimitLine& line, std::span<const double> grid) {
    if (!sums_ready_) {
        sums_.resize(a_.size());
        sums_plain_ = SumsOfSquares(a_, sums_);
        sums_ready_ = true;
    }
    if (!sums_plain_ || a_.empty()) return std::nullopt;
    const bool spread = IsSpread(line.quantity);
    const Extreme none{std::nan(""), std::nan("")};
    const Extreme largest = spread || line.bound == LimitBound::kMax
                                ? LevelExtreme(a_, sums_, grid, setting_.gain_hosei, Extremum::kLargest)
                                : none;
    const Extreme smallest = spread || line.bound == LimitBound::kMin
                                 ? LevelExtreme(a_, sums_, grid, setting_.gain_hosei, Extremum::kSmallest)
                                 : none;
    return OutcomeOfExtremes(line, largest, smallest);
}

void SampledCheck::Check(const Ladder& ladder, std::span<LimitOutcome> outcomes) {
    const std::function<double(double)> no_refinement;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Band& b = bands_[band];
        const std::span<const double> grid = b.grid.frequencies();
        const ReadNetwork network(ladder, setting_, b.between_ends);
        Sweep(network.ladder(), b);
        for (std::size_t i = 0; i < limit_file_.lines.size(); ++i) {
            if (band_of_line_[i] != band) continue;
            const LimitLine& line = limit_file_.lines[i];
            if (b.reads != Reads::kChain && PointQuantity(line.quantity) == LimitQuantity::kLevel) {
                // The level alone: A as the chain's own A entry, bit for bit.
                if (const auto outcome = LevelOutcome(line, grid)) {
                    outcomes[i] = *outcome;
                    continue;
                }
            }
            outcomes[i] = LimitOutcomeOf(line, grid, ValuesOf(b, line, network), Refinement::kSamplesOnly,
                                         no_refinement);
        }
    }
}

}  // namespace vesk
