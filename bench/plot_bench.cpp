// Building the two recorded pictures at their largest sizes, each next to
// the computation it contains, so that the drawing's own share is the
// difference of the two figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/bench_records.h"
#include "network/frequency_characteristic.h"
#include "network/transform_workspace.h"
#include "network/waveform_response.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

// The computation inside the frequency picture: 1002 evaluations.
void BM_FrequencyLevels1000Elements(benchmark::State& state) {
    const auto record = LongLadder();
    for (auto _ : state) {
        double sum = LevelDb(*record, record->f_min);
        for (int b = 0; b <= kSweepSteps; ++b) sum += LevelDb(*record, SweepFrequency(*record, b));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrequencyLevels1000Elements)->Unit(benchmark::kMillisecond);

void BM_FrequencyPicture1000Elements(benchmark::State& state) {
    const auto record = LongLadder();
    for (auto _ : state) {
        RecordedGraph graph = RecordGraph([&](Canvas& c) { return DrawFrequencyCharacteristic(*record, c); });
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_FrequencyPicture1000Elements)->Unit(benchmark::kMillisecond);

// The computation inside the waveform picture, with the workspace reused as
// the application reuses it.
void BM_WaveformResponse100000Samples(benchmark::State& state) {
    const auto record = LongWaveform();
    TransformWorkspace workspace;
    for (auto _ : state) benchmark::DoNotOptimize(ComputeWaveformResponse(*record, workspace));
}
BENCHMARK(BM_WaveformResponse100000Samples)->Unit(benchmark::kMillisecond);

void BM_WaveformPicture100000Samples(benchmark::State& state) {
    const auto record = LongWaveform();
    TransformWorkspace workspace;
    for (auto _ : state) {
        RecordedGraph graph =
            RecordGraph([&](Canvas& c) { return DrawWaveformResponse(*record, workspace, c); });
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_WaveformPicture100000Samples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
