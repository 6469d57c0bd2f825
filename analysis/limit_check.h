// Whether a ladder meets a limit file: each limit line's worst value over
// its closed band, the frequency where it occurs, and its margin.
#pragma once

#include <vector>

#include "analysis/band_extremes.h"
#include "analysis/limit_quantities.h"
#include "circuit/limit_lines.h"
#include "network/ladder_model.h"

namespace vesk {

// Points of a band's grid: its ends and evenly spaced ones between, on a
// logarithmic scale when the band starts above 0 Hz and spans a decade or
// more. A band of one frequency is that frequency alone.
inline constexpr int kBandPoints = 4096;
std::vector<double> BandGrid(const LimitLine& line);

enum class Refinement { kSamplesOnly, kRefined };

struct LimitOutcome {
    double worst = 0.0;   // the largest value for a max bound, the smallest for a min bound; max - min for a spread
    double at_hz = 0.0;   // where it occurs; for a spread where the maximum is
    double low_at_hz = 0.0;  // for a spread, where the minimum is; else at_hz
    double margin = 0.0;  // how far inside the limit the worst value stays; below 0 it breaks it
    bool pass = false;    // margin >= 0 (a NaN worst value fails)
};

// The line's outcome from the largest and the smallest point value over its
// band (only the one its bound reads, unless it is a spread).
// An extreme the line does not read may be NaN.
LimitOutcome OutcomeOfExtremes(const LimitLine& line, const Extreme& largest, const Extreme& smallest);

// The line's outcome from the point values on its grid (PointValue of its
// quantity), refined when asked to by evaluating the ladder at single
// frequencies.
LimitOutcome LimitOutcomeOf(const LimitLine& line, std::span<const double> grid, std::span<const double> values,
                            Refinement refinement, const std::function<double(double)>& value_at);

// The point values of the line's quantity over `grid`, the ladder swept once.
std::vector<double> SweptValues(const Ladder& ladder, const LimitLine& line, std::span<const double> grid,
                                const ResponseSetting& setting);

// The point value of the line's quantity at one frequency.
double ValueAt(const Ladder& ladder, const LimitLine& line, double f, const ResponseSetting& setting);

// One line checked on its grid, refined as asked. The ladder must have
// passed FindTypeError.
LimitOutcome CheckLimitLine(const Ladder& ladder, const LimitLine& line, const ResponseSetting& setting,
                            Refinement refinement);

struct LimitsOutcome {
    std::vector<LimitOutcome> lines;  // one per limit line, in the limit file's order
    bool pass = false;                // every line holds
};

LimitsOutcome CheckLimits(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                               Refinement refinement = Refinement::kRefined);

}  // namespace vesk
