// A filter designed with its proof, in process: the synthesis, the writer,
// the read back and the 10001-point analysis. bench/time_design_cli.sh times
// the whole `vesk design` process.
#include <benchmark/benchmark.h>

#include "design/filter_design.h"

namespace vesk {
namespace {

DesignRequest Order15(FilterFamily family, FilterKind kind) {
    DesignRequest r;
    r.family = family;
    r.kind = kind;
    r.order = 15;
    r.cutoff = 1000.0;
    r.center = 10000.0;
    r.bandwidth = 2000.0;
    r.ripple = 0.1;
    return r;
}

void BM_DesignChebyshevLowpassOrder15(benchmark::State& state) {
    const DesignRequest r = Order15(FilterFamily::kChebyshev, FilterKind::kLowpass);
    for (auto _ : state) benchmark::DoNotOptimize(DesignFilter(r, "bench"));
}
BENCHMARK(BM_DesignChebyshevLowpassOrder15)->Unit(benchmark::kMillisecond);

void BM_DesignButterworthBandpassOrder15(benchmark::State& state) {
    const DesignRequest r = Order15(FilterFamily::kButterworth, FilterKind::kBandpass);
    for (auto _ : state) benchmark::DoNotOptimize(DesignFilter(r, "bench"));
}
BENCHMARK(BM_DesignButterworthBandpassOrder15)->Unit(benchmark::kMillisecond);

// Zero shifting: the elliptic ladder of the highest order, unequal ends.
void BM_DesignEllipticLowpassOrder15(benchmark::State& state) {
    DesignRequest r = Order15(FilterFamily::kElliptic, FilterKind::kLowpass);
    r.attenuation = 80.0;
    r.load = 20.0;
    for (auto _ : state) benchmark::DoNotOptimize(DesignFilter(r, "bench"));
}
BENCHMARK(BM_DesignEllipticLowpassOrder15)->Unit(benchmark::kMillisecond);

// The synthesis from the response in quadruple precision, at its highest order.
void BM_DesignLegendreLowpassOrder12(benchmark::State& state) {
    DesignRequest r = Order15(FilterFamily::kLegendre, FilterKind::kLowpass);
    r.order = 12;
    for (auto _ : state) benchmark::DoNotOptimize(DesignFilter(r, "bench"));
}
BENCHMARK(BM_DesignLegendreLowpassOrder12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
