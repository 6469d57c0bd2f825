// Building the two recorded pictures at their largest sizes, each next to
// the computation it contains, so that the drawing's own share is the
// difference of the two figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "network/frequency_characteristic.h"
#include "network/transform_workspace.h"
#include "network/waveform_response.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

// A ladder of MAX_ELEMENTS sections cycling through every type.
std::unique_ptr<CircuitDescription> LongLadder() {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = 10.0;
    record->f_max = 20000.0;
    record->Y_max = 60.0;
    record->Y_memori = 10.0;
    for (int i = 0; i < MAX_ELEMENTS; ++i) {
        record->elements[static_cast<std::size_t>(i)] = {i % 8 + 1, 50.0, 1e-3, 1e-6};
    }
    record->element_count = MAX_ELEMENTS;
    return record;
}

// MAX_SAMPLES samples of a square wave through an L-C low-pass.
std::unique_ptr<CircuitDescription> LongWaveform() {
    auto record = std::make_unique<CircuitDescription>();
    record->sampling_period = 1.0;
    record->elements[0] = {4, 0.0, 1e-3, 0.0};
    record->elements[1] = {3, 0.0, 0.0, 1e-6};
    record->element_count = 2;
    for (int n = 0; n < MAX_SAMPLES; ++n) record->samples[static_cast<std::size_t>(n)] = n % 50 < 25 ? 0.75 : -0.75;
    record->sample_count = MAX_SAMPLES;
    return record;
}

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
