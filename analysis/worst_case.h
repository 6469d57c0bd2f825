// Worst case instead of sampling: for each limit line every toleranced value
// at one end of its range, the end that moves the line's worst value toward
// its limit, and the line checked exactly at that corner.
#pragma once

#include <span>
#include <vector>

#include "analysis/limit_check.h"
#include "analysis/tolerances.h"

namespace vesk {

struct WorstCaseLine {
    LimitOutcome nominal;     // the line on the nominal ladder, refined
    std::vector<int> signs;   // +1 or -1 per toleranced value: value * (1 + sign * tolerance)
    LimitOutcome worst_case;  // the line at that corner, refined
};

// The signs come from the exact slope of the line's point value at its
// nominal worst frequency (for a spread, the slope of max - min at its two
// frequencies) with respect to each value; a flat slope, or one that does
// not exist there, takes +1.
std::vector<WorstCaseLine> WorstCase(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                                     std::span<const ToleratedValue> values);

// The ladder with each value at nominal * (1 + sign * tolerance).
Ladder CornerLadder(const Ladder& ladder, std::span<const ToleratedValue> values, std::span<const int> signs);

}  // namespace vesk
