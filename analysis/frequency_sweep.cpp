#include "analysis/frequency_sweep.h"

#include <cmath>

namespace vesk {

SweepEnds ResolveEnds(const FrequencySweep& sweep, SweepEnds file_sweep) {
    return {sweep.from.value_or(file_sweep.from), sweep.to.value_or(file_sweep.to)};
}

bool IsRecordSweep(const FrequencySweep& sweep, SweepEnds file_sweep) {
    // -0.0 for 0.0 starts another sweep: its first frequency prints as "-0".
    const auto same = [](std::optional<double> given, double own) {
        return !given || (*given == own && std::signbit(*given) == std::signbit(own));
    };
    return sweep.scale == SweepScale::kLinear && sweep.points == FrequencySweep::kDefaultPoints &&
           same(sweep.from, file_sweep.from) && same(sweep.to, file_sweep.to);
}

std::optional<std::string> SweepProblem(const FrequencySweep& sweep, SweepEnds ends) {
    if (sweep.scale != SweepScale::kLogarithmic) return std::nullopt;
    if (ends.from > 0.0 && ends.to > 0.0 && std::isfinite(ends.from) && std::isfinite(ends.to)) return std::nullopt;
    return "--sweep log: both ends of the sweep must be finite and above 0 Hz (--from, --to or the file's "
           "f_min and f_max)";
}

std::vector<double> SweepFrequencies(const FrequencySweep& sweep, SweepEnds ends) {
    const auto count = static_cast<std::size_t>(sweep.points);
    const double last = static_cast<double>(sweep.points - 1);
    std::vector<double> frequencies(count);
    if (sweep.scale == SweepScale::kLinear) {
        const double step = (ends.to - ends.from) / last;
        for (std::size_t b = 0; b < count; ++b) frequencies[b] = step * static_cast<double>(b) + ends.from;
        return frequencies;
    }
    const double ratio = ends.to / ends.from;
    for (std::size_t b = 0; b < count; ++b) {
        frequencies[b] = ends.from * std::pow(ratio, static_cast<double>(b) / last);
    }
    frequencies.front() = ends.from;
    frequencies.back() = ends.to;
    return frequencies;
}

}  // namespace vesk
