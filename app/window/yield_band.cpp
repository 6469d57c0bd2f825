/*
 * Estimates the spread of a frequency response over part tolerances by Monte Carlo runs. Each run
 * draws every toleranced value uniformly, writes the draws into a copy of the ladder, analyses the
 * copy and widens the per-point least and greatest reading. Because the generator starts from the
 * default YieldRequest seed on every call, the same file and request always give the same band.
 */
#include "app/window/yield_band.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/random_draws.h"
#include "analysis/tolerances.h"
#include "analysis/yield_run.h"

namespace vesk {

std::optional<ValueBand> YieldBand(const CircuitValues& circuit, const FrequencyRequest& request,
                                   const QuantityReading& reading, int runs, const std::stop_token& stop) {
    const std::vector<ToleratedValue> values = ToleratedValues(circuit.ladder, ToleranceDefaults{});
    if (values.empty()) return std::nullopt;
    Xoshiro256StarStar generator(YieldRequest{}.seed);
    std::vector<double> drawn(values.size());
    // The copy keeps `circuit` unchanged, and every run overwrites every toleranced field, so no
    // draw carries over into the next run.
    CircuitValues varied = circuit;
    ValueBand band;
    for (int run = 0; run < runs; ++run) {
        if (stop.stop_requested()) return std::nullopt;
        DrawValues(generator, Distribution::kUniform, values, drawn);
        for (std::size_t v = 0; v < values.size(); ++v) {
            FieldValue(varied.ladder.sections[values[v].section], values[v].field) = drawn[v];
        }
        const auto analysis = AnalyseFrequency(varied, request, stop);
        if (analysis.refused() || stop.stop_requested()) return std::nullopt;
        const FrequencyAnalysis& a = analysis.value();
        const std::size_t points = a.frequencies.size();
        // The band takes the first run's point count; the b < band.low.size() bound keeps a later,
        // longer sweep from writing past it.
        if (run == 0) {
            band.low.assign(points, NAN);
            band.high.assign(points, NAN);
        }
        for (std::size_t b = 0; b < points && b < band.low.size(); ++b) {
            const double value = ReadingAt(reading, a, b);
            // A NaN reading is skipped, so a point stays NaN only when no run gave a number there.
            if (std::isnan(value)) continue;
            band.low[b] = std::isnan(band.low[b]) ? value : std::min(band.low[b], value);
            band.high[b] = std::isnan(band.high[b]) ? value : std::max(band.high[b], value);
        }
    }
    // With runs of zero or fewer, the loop never runs and the band comes back empty rather than as
    // nothing.
    return band;
}

}  // namespace vesk
