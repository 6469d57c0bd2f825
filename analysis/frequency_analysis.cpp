#include "analysis/frequency_analysis.h"

#include <cmath>
#include <string>

#include "circuit/messages.h"
#include "network/ladder.h"

namespace vesk {
namespace {

constexpr double kMaxGridRatio = 1000.0;  // grid lines the level graph may draw

// The level graph's grid ends, and its scale is defined, only for finite,
// non-zero settings of the same sign whose scale stays finite; the ratio
// bounds the number of lines.
bool LevelAxisUsable(const CircuitDescription& record) {
    const double y_max = record.Y_max;
    const double step = record.Y_memori;
    if (!std::isfinite(y_max) || !std::isfinite(step) || y_max == 0.0 || step == 0.0) return false;
    if ((y_max > 0.0) != (step > 0.0)) return false;
    if (!std::isfinite(kLevelGraphSpan / y_max)) return false;
    return y_max / step <= kMaxGridRatio;
}

}  // namespace

double LevelDb(double a_re, double a_im, double gain_hosei) {
    return 20.0 * std::log10(std::sqrt(a_im * a_im + a_re * a_re)) - gain_hosei;
}

Outcome<FrequencyAnalysis> AnalyseFrequency(const CircuitDescription& record, const FrequencyRequest& request) {
    const SweepEnds ends = ResolveEnds(request.sweep, record);
    if (auto problem = SweepProblem(request.sweep, ends)) return Refusal{std::move(*problem), true};
    if (const auto error = FindTypeError(record)) return Refusal{error->Message()};
    if (request.level_graph && !LevelAxisUsable(record)) return Refusal{std::string(messages::kBadVerticalAxis)};

    FrequencyAnalysis analysis;
    analysis.ends = ends;
    analysis.scale = request.sweep.scale;
    analysis.Y_max = record.Y_max;
    analysis.Y_memori = record.Y_memori;
    analysis.frequencies = SweepFrequencies(request.sweep, ends);
    const auto level = [&](double f) {
        const Complex a = ComputeLadderA(record, f);
        return LevelDb(a.re, a.im, record.gain_hosei);
    };
    analysis.level_at_from = level(ends.from);
    analysis.levels.reserve(analysis.frequencies.size());
    for (const double f : analysis.frequencies) analysis.levels.push_back(level(f));
    return analysis;
}

}  // namespace vesk
