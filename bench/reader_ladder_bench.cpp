// Reading a large circuit file, and the frequency sweep of a long ladder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "circuit/circuit_reader.h"
#include "network/frequency_characteristic.h"
#include "network/ladder.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// A file of MAX_SAMPLES samples (about 1 MB) with a few settings and sections.
std::string WriteLargeWaveformFile() {
    const fs::path path = fs::temp_directory_path() / ("vesk-bench-" + std::to_string(::getpid()) + ".txt");
    std::ofstream out(path);
    out << "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\nsampling_period 1\n";
    out << "begin\ntype 4\nL1 0.001\nend\nbegin\ntype 3\nC1 1e-6\nend\nbegin_hakei_data\n";
    for (int n = 0; n < MAX_SAMPLES; ++n) out << (n % 50 < 25 ? "0.75\n" : "-0.75\n");
    out << "end\n";
    return path.string();
}

void BM_ReadCircuitFile100000Samples(benchmark::State& state) {
    const std::string path = WriteLargeWaveformFile();
    auto record = std::make_unique<CircuitDescription>();
    for (auto _ : state) {
        const ReadResult result = ReadCircuitFile(path, *record);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_ReadCircuitFile100000Samples)->Unit(benchmark::kMillisecond);

// A ladder of MAX_ELEMENTS sections cycling through every type.
std::unique_ptr<CircuitDescription> LongLadder() {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = 10.0;
    record->f_max = 20000.0;
    for (int i = 0; i < MAX_ELEMENTS; ++i) {
        record->elements[static_cast<std::size_t>(i)] = {i % 8 + 1, 50.0, 1e-3, 1e-6};
    }
    record->element_count = MAX_ELEMENTS;
    return record;
}

// The frequency graph's 1002 evaluations of the ladder.
void BM_FrequencySweep1000Elements(benchmark::State& state) {
    const auto record = LongLadder();
    for (auto _ : state) {
        double sum = LevelDb(*record, record->f_min);
        for (int b = 0; b <= kSweepSteps; ++b) sum += LevelDb(*record, SweepFrequency(*record, b));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrequencySweep1000Elements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
