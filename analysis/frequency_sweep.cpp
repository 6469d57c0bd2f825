/*
 * Turns a sweep request and the file's f_min and f_max into the frequencies an analysis evaluates.
 * ResolveEnds fills each unset end from the file, SweepProblem then refuses a logarithmic sweep
 * whose ends cannot be used, and SweepFrequencies builds the points from the resolved ends.
 * IsRecordSweep tells apart the request that is the file's own linear 1001-point sweep.
 */
#include "analysis/frequency_sweep.h"

#include <cmath>

namespace vesk {

SweepEnds ResolveEnds(const FrequencySweep& sweep, SweepEnds file_sweep) {
    return {sweep.from.value_or(file_sweep.from), sweep.to.value_or(file_sweep.to)};
}

bool IsRecordSweep(const FrequencySweep& sweep, SweepEnds file_sweep) {
    // -0.0 for 0.0 starts another sweep: its first frequency prints as "-0".
    const auto same = [](std::optional<double> given, double own) {
        // An unset end matches, since it is the file's anyway; a set end must match in value and
        // in sign bit.
        return !given || (*given == own && std::signbit(*given) == std::signbit(own));
    };
    return sweep.scale == SweepScale::kLinear && sweep.points == FrequencySweep::kDefaultPoints &&
           same(sweep.from, file_sweep.from) && same(sweep.to, file_sweep.to);
}

std::optional<refused::LogSweepEnds> SweepProblem(const FrequencySweep& sweep, SweepEnds ends) {
    if (sweep.scale != SweepScale::kLogarithmic) return std::nullopt;
    const auto usable = [](double hz) { return hz > 0.0 && std::isfinite(hz); };
    if (usable(ends.from) && usable(ends.to)) return std::nullopt;
    // Each end also records whether it came from the file, that is, whether the user left it
    // unset.
    return refused::LogSweepEnds{.start_bad = !usable(ends.from),
                                 .stop_bad = !usable(ends.to),
                                 .start = {ends.from, !sweep.from.has_value()},
                                 .stop = {ends.to, !sweep.to.has_value()}};
}

std::vector<double> SweepFrequencies(const FrequencySweep& sweep, SweepEnds ends) {
    const auto count = static_cast<std::size_t>(sweep.points);
    // For example, 1001 points from 0 to 1000 Hz give a step of 1000 / 1000 = 1 Hz, so point 500
    // is 500 Hz.
    const double last = static_cast<double>(sweep.points - 1);
    std::vector<double> frequencies(count);
    if (sweep.scale == SweepScale::kLinear) {
        const double step = (ends.to - ends.from) / last;
        for (std::size_t b = 0; b < count; ++b) frequencies[b] = step * static_cast<double>(b) + ends.from;
        return frequencies;
    }
    // SweepProblem has refused ends at or below zero or not finite, so the ratio is finite and
    // positive here.
    const double ratio = ends.to / ends.from;
    for (std::size_t b = 0; b < count; ++b) {
        frequencies[b] = ends.from * std::pow(ratio, static_cast<double>(b) / last);
    }
    // pow may round the ends, so they are set exactly; for 10 Hz to 1000 Hz in 3 points the middle
    // is 10 * 100^0.5 = 100 Hz.
    frequencies.front() = ends.from;
    frequencies.back() = ends.to;
    return frequencies;
}

}  // namespace vesk
