// The cost of the continuous phase: a 1001-point sweep with the phase column
// (the chain sweep, then the phase followed up from 0 Hz) against the same
// sweep with the level and delay columns (the chain sweep, then a level and
// a delay per point), on the example low-pass, the elliptic low-pass of the
// tests and a 20th-order Chebyshev low-pass. The run ends with the ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/level_db.h"
#include "bench/summary_reporter.h"
#include "circuit/circuit_reader.h"
#include "network/element_type.h"
#include "network/ladder_chain.h"
#include "network/ladder_phase.h"
#include "network/ladder_quantities.h"

namespace vesk {
namespace {

constexpr int kPoints = 1001;

struct SweptLadder {
    Ladder ladder;
    std::vector<double> frequencies;
};

SweptLadder Swept(const CircuitDescription& record) {
    SweptLadder swept{CircuitValuesOf(record).ladder, {}};
    for (int b = 0; b < kPoints; ++b) {
        swept.frequencies.push_back(((record.f_max - record.f_min) / (kPoints - 1)) * b + record.f_min);
    }
    return swept;
}

SweptLadder FromFile(const char* path) {
    auto record = std::make_unique<CircuitDescription>();
    if (!ReadCircuitFile(path, *record).ok()) std::fprintf(stderr, "cannot read %s\n", path);
    return Swept(*record);
}

// A 20th-order Chebyshev low-pass of 0.1 dB ripple, 1 MHz, from 50 ohms
// into the load its even order asks for, swept to 3 MHz: 22 sections.
SweptLadder Chebyshev20() {
    constexpr int kOrder = 20;
    constexpr double kR = 50.0;
    const double w = 2.0 * std::numbers::pi * 1e6;
    const double beta = std::log(1.0 / std::tanh(0.1 / 17.37));
    const double gamma = std::sinh(beta / (2.0 * kOrder));
    auto record = std::make_unique<CircuitDescription>();
    record->f_max = 3e6;
    int n = 0;
    record->elements[n++] = {SeriesResistor, kR, 0.0, 0.0};
    double g = 0.0;
    double a_before = 0.0;
    for (int k = 1; k <= kOrder; ++k) {
        const double a = std::sin((2 * k - 1) * std::numbers::pi / (2.0 * kOrder));
        const double b_before = gamma * gamma + std::pow(std::sin((k - 1) * std::numbers::pi / kOrder), 2);
        g = k == 1 ? 2.0 * a / gamma : 4.0 * a_before * a / (b_before * g);
        a_before = a;
        record->elements[n++] = k % 2 == 1 ? CircuitElement{ShuntCapacitor, 0.0, 0.0, g / (kR * w)}
                                           : CircuitElement{SeriesInductor, 0.0, g * kR / w, 0.0};
    }
    record->elements[n++] = {ShuntResistor, kR * std::pow(1.0 / std::tanh(beta / 4.0), 2), 0.0, 0.0};
    record->element_count = n;
    return Swept(*record);
}

const SweptLadder& LadderNamed(const std::string& name) {
    static const std::map<std::string, SweptLadder> ladders{
        {"example", FromFile(VESK_SOURCE_DIR "/examples/butterworth_lowpass.txt")},
        {"elliptic", FromFile(VESK_SOURCE_DIR "/tests/data/phase/elliptic_series_tanks.txt")},
        {"chebyshev20", Chebyshev20()},
    };
    return ladders.at(name);
}

void BM_LevelAndDelay(benchmark::State& state, const std::string& name) {
    const SweptLadder& swept = LadderNamed(name);
    std::vector<ChainWithDerivative> chains(swept.frequencies.size());
    for (auto _ : state) {
        ComputeLadderChainSweep(swept.ladder, swept.frequencies, chains);
        for (const ChainWithDerivative& chain : chains) {
            benchmark::DoNotOptimize(LevelDb(chain.value.A, 0.0));
            benchmark::DoNotOptimize(GroupDelay(chain.value.A, chain.derivative.A));
        }
    }
}

void BM_Phase(benchmark::State& state, const std::string& name) {
    const SweptLadder& swept = LadderNamed(name);
    std::vector<ChainWithDerivative> chains(swept.frequencies.size());
    for (auto _ : state) {
        ComputeLadderChainSweep(swept.ladder, swept.frequencies, chains);
        benchmark::DoNotOptimize(LadderPhaseDegrees(swept.ladder, swept.frequencies, chains));
    }
}

BENCHMARK_CAPTURE(BM_LevelAndDelay, example, std::string("example"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Phase, example, std::string("example"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelAndDelay, elliptic, std::string("elliptic"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Phase, elliptic, std::string("elliptic"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelAndDelay, chebyshev20, std::string("chebyshev20"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Phase, chebyshev20, std::string("chebyshev20"))->Unit(benchmark::kMicrosecond);

// The phase's time over that of level and delay for each ladder, in CPU
// time: other work on a shared machine stretches the real time of either
// run at random.
class RatioReporter : public SummaryReporter {
    void Summarise() override {
        for (const auto& [name, phase] : seconds_) {
            if (!name.starts_with("BM_Phase/")) continue;
            const std::string ladder = name.substr(name.find('/') + 1);
            const auto other = seconds_.find("BM_LevelAndDelay/" + ladder);
            if (other == seconds_.end() || other->second.cpu <= 0.0) continue;
            std::printf("%s: phase over level,delay: %.2f\n", ladder.c_str(), phase.cpu / other->second.cpu);
        }
    }
};

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    vesk::RatioReporter reporter;
    return vesk::RunBenchmarksWith(argc, argv, reporter);
}
