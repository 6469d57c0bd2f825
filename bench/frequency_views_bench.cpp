// Building the picture of each frequency view at 100001 sweep points from an
// analysis made once beforehand: the drawing's own cost, which the
// per-column thinning of the curves keeps to a few thousand lines.
#include <benchmark/benchmark.h>

#include "analysis/frequency_analysis.h"
#include "bench/bench_records.h"
#include "plot/frequency_views.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

constexpr int kPoints = 100001;

// The long ladder over a log sweep of its own range, with the chain
// quantities; made on first use, kept for every benchmark.
const FrequencyAnalysis& LongSweep(SweepScale scale) {
    static const auto make = [](SweepScale s) {
        const auto record = LongLadder();
        FrequencySweep sweep;
        sweep.points = kPoints;
        sweep.scale = s;
        return AnalyseFrequency(CircuitValuesOf(*record), {.sweep = sweep, .level_graph = false, .chain = true}).value();
    };
    static const FrequencyAnalysis logarithmic = make(SweepScale::kLogarithmic);
    static const FrequencyAnalysis linear = make(SweepScale::kLinear);
    return scale == SweepScale::kLogarithmic ? logarithmic : linear;
}

void BM_ViewPicture(benchmark::State& state, FrequencyView view, SweepScale scale) {
    const FrequencyAnalysis& analysis = LongSweep(scale);
    const FrequencyViewOptions options{view, "long_ladder.txt", {}, {}};
    std::size_t ops = 0;
    for (auto _ : state) {
        Picture picture = RecordPicture([&](Canvas& c) { DrawFrequencyView(analysis, options, c); });
        ops = picture.ops.size();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["ops"] = static_cast<double>(ops);
}

BENCHMARK_CAPTURE(BM_ViewPicture, level_log, FrequencyView::kLevel, SweepScale::kLogarithmic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewPicture, level_lin, FrequencyView::kLevel, SweepScale::kLinear)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewPicture, bode_log, FrequencyView::kBode, SweepScale::kLogarithmic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewPicture, delay_log, FrequencyView::kDelay, SweepScale::kLogarithmic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ViewPicture, impedance_log, FrequencyView::kImpedance, SweepScale::kLogarithmic)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
