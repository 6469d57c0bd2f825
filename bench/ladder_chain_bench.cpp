// The frequency columns of a 1000-section ladder at the 1001 points of the
// sweep: the level alone, from the A entry, against level, phase, group
// delay and input impedance, from the chain matrix and its derivative. The
// run ends with the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/level_db.h"
#include "bench/bench_records.h"
#include "bench/summary_reporter.h"
#include "network/ladder.h"
#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "network/ladder_sweep.h"

namespace vesk {
namespace {

constexpr int kPoints = 1001;

std::vector<double> SweepOf(const CircuitDescription& record) {
    std::vector<double> frequencies;
    for (int b = 0; b < kPoints; ++b) {
        frequencies.push_back(((record.f_max - record.f_min) / (kPoints - 1)) * b + record.f_min);
    }
    return frequencies;
}

double Level(Complex a) { return LevelDb(a, 0.0); }

// Level, phase, group delay and input impedance from one chain.
void UseTheFourColumns(const ChainWithDerivative& chain) {
    benchmark::DoNotOptimize(Level(chain.value.A));
    benchmark::DoNotOptimize(PhaseRadians(chain.value.A));
    benchmark::DoNotOptimize(GroupDelay(chain.value.A, chain.derivative.A));
    benchmark::DoNotOptimize(InputImpedance(chain.value));
}

void BM_LevelFromA(benchmark::State& state) {
    const auto record = LongLadder();
    const std::vector<double> frequencies = SweepOf(*record);
    const Ladder ladder = CircuitValuesOf(*record).ladder;
    for (auto _ : state) {
        for (const double f : frequencies) benchmark::DoNotOptimize(Level(ComputeLadderA(ladder, f)));
    }
}
BENCHMARK(BM_LevelFromA)->Unit(benchmark::kMillisecond);

// The same A entries, the whole sweep at once (what the frequency analysis uses).
void BM_LevelFromASweep(benchmark::State& state) {
    const auto record = LongLadder();
    const std::vector<double> frequencies = SweepOf(*record);
    const Ladder ladder = CircuitValuesOf(*record).ladder;
    std::vector<Complex> a(frequencies.size());
    for (auto _ : state) {
        ComputeLadderASweep(ladder, frequencies, a);
        for (const Complex entry : a) benchmark::DoNotOptimize(Level(entry));
    }
}
BENCHMARK(BM_LevelFromASweep)->Unit(benchmark::kMillisecond);

void BM_LevelPhaseDelayZinFromChain(benchmark::State& state) {
    const auto record = LongLadder();
    const std::vector<double> frequencies = SweepOf(*record);
    const Ladder ladder = CircuitValuesOf(*record).ladder;
    for (auto _ : state) {
        for (const double f : frequencies) {
            UseTheFourColumns(ComputeLadderChain(ladder, f));
        }
    }
}
BENCHMARK(BM_LevelPhaseDelayZinFromChain)->Unit(benchmark::kMillisecond);

// The same columns, the chain swept over the whole sweep at once (what the
// frequency analysis uses).
void BM_LevelPhaseDelayZinFromChainSweep(benchmark::State& state) {
    const auto record = LongLadder();
    const std::vector<double> frequencies = SweepOf(*record);
    const Ladder ladder = CircuitValuesOf(*record).ladder;
    std::vector<ChainWithDerivative> chains(frequencies.size());
    for (auto _ : state) {
        ComputeLadderChainSweep(ladder, frequencies, chains);
        for (const ChainWithDerivative& chain : chains) UseTheFourColumns(chain);
    }
}
BENCHMARK(BM_LevelPhaseDelayZinFromChainSweep)->Unit(benchmark::kMillisecond);

// The time of the four columns over that of the level.
class RatioReporter : public SummaryReporter {
    void Summarise() override {
        const auto level = seconds_.find("BM_LevelFromA");
        const auto columns = seconds_.find("BM_LevelPhaseDelayZinFromChain");
        if (level == seconds_.end() || columns == seconds_.end() || level->second.real <= 0.0) return;
        std::printf("level, phase, delay, zin over level alone: %.2f\n", columns->second.real / level->second.real);
    }
};

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    vesk::RatioReporter reporter;
    return vesk::RunBenchmarksWith(argc, argv, reporter);
}
