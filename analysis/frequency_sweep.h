// The frequencies a frequency analysis evaluates the ladder at.
#pragma once

#include <optional>
#include <vector>

#include "circuit/refusal.h"

namespace vesk {

enum class SweepScale { kLinear, kLogarithmic };

// What the user asked for; unset ends come from the file's f_min and f_max.
struct FrequencySweep {
    static constexpr int kDefaultPoints = 1001;
    static constexpr int kMinPoints = 2;
    static constexpr int kMaxPoints = 1000001;

    std::optional<double> from;
    std::optional<double> to;
    int points = kDefaultPoints;
    SweepScale scale = SweepScale::kLinear;
};

// The ends of a sweep: the file's f_min and f_max, or a sweep's once the
// file is known.
struct SweepEnds {
    double from = 0.0;
    double to = 0.0;
    friend bool operator==(const SweepEnds&, const SweepEnds&) = default;
};
SweepEnds ResolveEnds(const FrequencySweep& sweep, SweepEnds file_sweep);

// True for the sweep the frequency graph was designed for: linear, the
// file's own ends, 1001 points.
bool IsRecordSweep(const FrequencySweep& sweep, SweepEnds file_sweep);

// Why a sweep cannot be made with these ends: a log sweep needs both ends
// finite and above zero. Nothing when it can.
std::optional<refused::LogSweepEnds> SweepProblem(const FrequencySweep& sweep, SweepEnds ends);

// Linear: ((to - from) / (P - 1)) * b + from, in that order, b = 0 .. P - 1,
// which for 1001 points is the graph's sweep bit for bit. Logarithmic:
// from * (to / from)^(b / (P - 1)), with the ends exactly from and to; both
// ends must be above zero.
std::vector<double> SweepFrequencies(const FrequencySweep& sweep, SweepEnds ends);

}  // namespace vesk
