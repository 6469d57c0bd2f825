/*
 * Checks a limit file's lines against a ladder. For each line, BandGrid lays out frequencies over
 * its band, and SweptValues reads the line's quantity at each of them from one chain sweep of the
 * network built from the ladder and the setting. LimitOutcomeOf then takes the largest and
 * smallest value, optionally refined between grid points through ValueAt. OutcomeOfExtremes turns
 * these into the worst value, its frequency and the margin to the limit. CheckLimits passes only
 * when every line passes.
 */
#include "analysis/limit_check.h"

#include <algorithm>
#include <cmath>

#include "analysis/frequency_sweep.h"
#include "network/ladder_chain.h"

namespace vesk {

std::vector<double> BandGrid(const LimitLine& line) {
    // A band of a single frequency is checked at that one point.
    if (line.from_hz == line.to_hz) return {line.from_hz};
    FrequencySweep sweep;
    sweep.points = kBandPoints;
    // Log spacing needs a bottom above zero; for example, 100 Hz to 1000 Hz (ratio 10) is
    // logarithmic, 100 Hz to 900 Hz linear.
    const bool logarithmic = line.from_hz > 0.0 && line.to_hz / line.from_hz >= 10.0;
    sweep.scale = logarithmic ? SweepScale::kLogarithmic : SweepScale::kLinear;
    return SweepFrequencies(sweep, {line.from_hz, line.to_hz});
}

namespace {

// The extremes a line reads: both for a spread, else the one its bound names.
bool ReadsExtremum(const LimitLine& line, Extremum which) {
    if (IsSpread(line.quantity)) return true;
    return which == (line.bound == LimitBound::kMax ? Extremum::kLargest : Extremum::kSmallest);
}

}  // namespace

LimitOutcome OutcomeOfExtremes(const LimitLine& line, const Extreme& largest, const Extreme& smallest) {
    LimitOutcome outcome;
    if (IsSpread(line.quantity)) {
        // For a spread, 3 dB at 1 kHz and -1 dB at 5 kHz give a worst of 4 dB, reported at 1 kHz
        // with low_at_hz 5 kHz.
        outcome.worst = largest.value - smallest.value;
        outcome.at_hz = largest.at_hz;
        outcome.low_at_hz = smallest.at_hz;
    } else {
        const Extreme& worst = line.bound == LimitBound::kMax ? largest : smallest;
        outcome.worst = worst.value;
        outcome.at_hz = worst.at_hz;
        outcome.low_at_hz = worst.at_hz;
    }
    // A positive margin is room left: max bound 5 with worst 4 gives 1 and a pass. A NaN worst
    // gives a NaN margin, which fails.
    outcome.margin = line.bound == LimitBound::kMax ? line.limit - outcome.worst : outcome.worst - line.limit;
    outcome.pass = outcome.margin >= 0.0;
    return outcome;
}

LimitOutcome LimitOutcomeOf(const LimitLine& line, std::span<const double> grid, std::span<const double> values,
                            Refinement refinement, const std::function<double(double)>& value_at) {
    const auto extreme = [&](Extremum which) {
        // An extreme the line does not read stays NaN and is never searched.
        if (!ReadsExtremum(line, which)) return Extreme{std::nan(""), std::nan("")};
        return refinement == Refinement::kRefined ? RefinedExtreme(grid, values, which, value_at)
                                                  : SampledExtreme(grid, values, which);
    };
    return OutcomeOfExtremes(line, extreme(Extremum::kLargest), extreme(Extremum::kSmallest));
}

std::vector<double> SweptValues(const Ladder& ladder, const LimitLine& line, std::span<const double> grid,
                                const ResponseSetting& setting) {
    const ReadNetwork network(ladder, setting, ReadsBetweenEnds(line.quantity, setting));
    std::vector<ChainWithDerivative> chains(grid.size());
    // All grid frequencies go through one chain sweep; each point's value is then read from its
    // own chain.
    ComputeLadderChainSweep(network.ladder(), grid, chains);
    std::vector<double> values(grid.size());
    for (std::size_t b = 0; b < grid.size(); ++b) {
        values[b] = PointValueAt(line.quantity, network.ladder(), grid[b], chains[b], network.setting());
    }
    return values;
}

double ValueAt(const Ladder& ladder, const LimitLine& line, double f, const ResponseSetting& setting) {
    // The network is built the same way as in SweptValues, so refined values are read from the
    // network the grid values came from.
    const ReadNetwork network(ladder, setting, ReadsBetweenEnds(line.quantity, setting));
    return PointValueAt(line.quantity, network.ladder(), f, ComputeLadderChain(network.ladder(), f),
                        network.setting());
}

LimitOutcome CheckLimitLine(const Ladder& ladder, const LimitLine& line, const ResponseSetting& setting,
                            Refinement refinement) {
    const std::vector<double> grid = BandGrid(line);
    const std::vector<double> values = SweptValues(ladder, line, grid, setting);
    return LimitOutcomeOf(line, grid, values, refinement,
                          [&](double f) { return ValueAt(ladder, line, f, setting); });
}

LimitsOutcome CheckLimits(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                               Refinement refinement) {
    LimitsOutcome outcome;
    // Starting from true, a limit file with no lines passes.
    outcome.pass = true;
    for (const LimitLine& line : limit_file.lines) {
        outcome.lines.push_back(CheckLimitLine(ladder, line, setting, refinement));
        outcome.pass = outcome.pass && outcome.lines.back().pass;
    }
    return outcome;
}

}  // namespace vesk
