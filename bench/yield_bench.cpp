// The yield's work per run on the benchmark design of bench/ (the nine-section
// Chebyshev low-pass with three limit lines of 4096 points each): one ladder
// checked on the bands' grids (SampledCheck::Check), and 1000 runs of 5 %
// parts drawn and checked with one worker. bench/yield_vs_ngspice.sh times the
// whole `vesk yield` process against the circuit simulator.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <variant>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/sampled_check.h"
#include "analysis/tolerances.h"
#include "analysis/yield_run.h"
#include "circuit/circuit_reader.h"
#include "circuit/limit_file_reader.h"

namespace vesk {
namespace {

struct BenchDesign {
    CircuitValues circuit;
    LimitFile limit_file;
};

BenchDesign ReadBenchDesign() {
    auto record = std::make_unique<CircuitDescription>();
    if (!ReadCircuitFile(VESK_SOURCE_DIR "/bench/chebyshev7_lowpass.txt", *record).ok()) {
        std::fprintf(stderr, "cannot read the benchmark design\n");
    }
    LimitFileReading limit_file = ReadLimitFile(VESK_SOURCE_DIR "/bench/chebyshev7_lowpass.limits");
    if (!std::holds_alternative<LimitFile>(limit_file)) std::fprintf(stderr, "cannot read the benchmark's limit file\n");
    return {CircuitValuesOf(*record), std::get_if<LimitFile>(&limit_file) ? std::get<LimitFile>(limit_file) : LimitFile{}};
}

void BM_OneRunChecked(benchmark::State& state) {
    const BenchDesign design = ReadBenchDesign();
    const ResponseSetting setting{.gain_hosei = design.circuit.plot.gain_hosei, .ports = {}};
    SampledCheck check(design.limit_file, setting);
    std::vector<LimitOutcome> outcomes(design.limit_file.lines.size());
    for (auto _ : state) {
        check.Check(design.circuit.ladder, outcomes);
        benchmark::DoNotOptimize(outcomes.data());
    }
}
BENCHMARK(BM_OneRunChecked)->Unit(benchmark::kMicrosecond);

void BM_ThousandRunsOneWorker(benchmark::State& state) {
    const BenchDesign design = ReadBenchDesign();
    const ResponseSetting setting{.gain_hosei = design.circuit.plot.gain_hosei, .ports = {}};
    const std::vector<ToleratedValue> values = ToleratedValues(design.circuit.ladder, {.R = {}, .L = 0.05, .C = 0.05});
    const YieldRequest request{.runs = 1000, .seed = 1, .distribution = Distribution::kUniform, .threads = 1};
    for (auto _ : state) {
        const YieldSummary summary = RunYield(design.circuit.ladder, design.limit_file, setting, values, request, {});
        benchmark::DoNotOptimize(summary.passes);
    }
}
BENCHMARK(BM_ThousandRunsOneWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
