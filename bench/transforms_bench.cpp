// The two transforms and the waveform response at the largest sample counts,
// and the direct sums they replace, measured in one run and compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/summary_reporter.h"
#include "network/chirp_z_transform.h"
#include "network/direct_dft.h"
#include "network/element_type.h"
#include "network/ladder_model.h"
#include "network/waveform.h"
#include "network/waveform_response.h"

namespace vesk {
namespace {

Waveform SquareWave(int count) {
    Waveform wave{std::vector<double>(static_cast<std::size_t>(count)), 1.0};
    for (int n = 0; n < count; ++n) wave.samples[static_cast<std::size_t>(n)] = n % 50 < 25 ? 0.75 : -0.75;
    return wave;
}

// Forward and inverse chirp-z transforms with the workspace's plan in place,
// as every run after the first with the same count.
void BM_ChirpZForwardInverse(benchmark::State& state) {
    const Waveform wave = SquareWave(static_cast<int>(state.range(0)));
    auto workspace = std::make_unique<TransformWorkspace>();
    ChirpZForwardDft(wave.samples, *workspace);  // builds the plan
    for (auto _ : state) {
        ChirpZForwardDft(wave.samples, *workspace);
        ChirpZInverseDft(wave.samples.size(), *workspace);
        benchmark::DoNotOptimize(workspace->response().data());
    }
}
BENCHMARK(BM_ChirpZForwardInverse)->Arg(100000)->Arg(99991)->Unit(benchmark::kMillisecond);

// The same with a new workspace each time: the first run of a count, plan
// building included.
void BM_ChirpZForwardInverseNewWorkspace(benchmark::State& state) {
    const Waveform wave = SquareWave(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto workspace = std::make_unique<TransformWorkspace>();
        ChirpZForwardDft(wave.samples, *workspace);
        ChirpZInverseDft(wave.samples.size(), *workspace);
        benchmark::DoNotOptimize(workspace->response().data());
    }
}
BENCHMARK(BM_ChirpZForwardInverseNewWorkspace)->Arg(100000)->Arg(99991)->Unit(benchmark::kMillisecond);

void BM_DirectForwardInverse(benchmark::State& state) {
    const Waveform wave = SquareWave(static_cast<int>(state.range(0)));
    auto workspace = std::make_unique<TransformWorkspace>();
    for (auto _ : state) {
        DirectForwardDft(wave.samples, *workspace);
        DirectInverseDft(wave.samples.size(), *workspace);
        benchmark::DoNotOptimize(workspace->response().data());
    }
}
BENCHMARK(BM_DirectForwardInverse)->Arg(4096)->Arg(8192)->Unit(benchmark::kMillisecond);

// The whole computation for MAX_SAMPLES samples through ten sections.
void BM_ComputeWaveformResponse(benchmark::State& state) {
    const Waveform wave = SquareWave(static_cast<int>(state.range(0)));
    Section inductor;
    inductor.kind = SeriesInductor;
    inductor.L1 = 1e-3;
    Section capacitor;
    capacitor.kind = ShuntCapacitor;
    capacitor.C1 = 1e-6;
    Ladder ladder;
    for (int i = 0; i < 10; ++i) ladder.sections.push_back(i % 2 == 0 ? inductor : capacitor);
    auto workspace = std::make_unique<TransformWorkspace>();
    for (auto _ : state) {
        ComputeWaveformResponse(ladder, wave, 0.0, *workspace);
        benchmark::DoNotOptimize(workspace->response()[0]);
    }
}
BENCHMARK(BM_ComputeWaveformResponse)->Arg(100000)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the direct sums extrapolated to 100000 samples
// (as N*N) against the chirp-z transforms measured at that count.
class ComparingReporter : public SummaryReporter {
public:
    ComparingReporter() : SummaryReporter(OO_Tabular) {}

private:
    void Summarise() override {
        const auto fast = seconds_.find("BM_ChirpZForwardInverse/100000");
        if (fast == seconds_.end()) return;
        for (const int n : {4096, 8192}) {
            const auto direct = seconds_.find("BM_DirectForwardInverse/" + std::to_string(n));
            if (direct == seconds_.end()) continue;
            const double scale = (100000.0 / n) * (100000.0 / n);
            const double extrapolated = direct->second.real * scale;
            std::printf("direct sums from N = %d, extrapolated to N = 100000: %.0f s; chirp-z: %.1f ms; ratio %.0f\n",
                        n, extrapolated, fast->second.real * 1e3, extrapolated / fast->second.real);
        }
    }
};

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    vesk::ComparingReporter reporter;
    return vesk::RunBenchmarksWith(argc, argv, reporter);
}
