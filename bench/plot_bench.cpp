// Building the two recorded pictures at their largest sizes, each next to
// the computation it contains, so that the drawing's own share is the
// difference of the two figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/bench_records.h"
#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "network/transform_workspace.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

constexpr FrequencyRequest kLevelGraph{.sweep = {}, .level_graph = true};

// The computation inside the frequency picture: 1002 evaluations.
void BM_FrequencyLevels1000Elements(benchmark::State& state) {
    const auto record = LongLadder();
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseFrequency(CircuitValuesOf(*record), kLevelGraph));
}
BENCHMARK(BM_FrequencyLevels1000Elements)->Unit(benchmark::kMillisecond);

void BM_FrequencyPicture1000Elements(benchmark::State& state) {
    const auto record = LongLadder();
    for (auto _ : state) {
        const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), kLevelGraph);
        Picture picture = RecordPicture([&](Canvas& c) { DrawFrequencyCharacteristic(analysis.value(), c); });
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_FrequencyPicture1000Elements)->Unit(benchmark::kMillisecond);

// The computation inside the waveform picture, with the workspace reused as
// the application reuses it.
void BM_WaveformResponse100000Samples(benchmark::State& state) {
    const auto record = LongWaveform();
    TransformWorkspace workspace;
    for (auto _ : state) {
        const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), workspace);
        benchmark::DoNotOptimize(analysis.response.value().Output(0));
    }
}
BENCHMARK(BM_WaveformResponse100000Samples)->Unit(benchmark::kMillisecond);

void BM_WaveformPicture100000Samples(benchmark::State& state) {
    const auto record = LongWaveform();
    TransformWorkspace workspace;
    for (auto _ : state) {
        const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), workspace);
        Picture picture = RecordPicture([&](Canvas& c) { DrawWaveformResponse(analysis.response.value(), c); });
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_WaveformPicture100000Samples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
