// Reading the largest circuit file. The frequency sweep of the longest ladder
// is measured next to its picture in plot_bench.cpp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "circuit/circuit_reader.h"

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

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
