// Formatting the numbers of a CSV row: whole numbers (the time and sample
// columns of a square wave) and full-precision values (the output column).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "circuit/number_text.h"

namespace vesk {
namespace {

// Times AppendShortest writing 100000 values, each followed by a comma, into one string that every
// iteration clears and reuses. It runs over two inputs: whole numbers with every third one
// replaced by -1, and values near -0.5 that differ in their low digits.
constexpr int kRows = 100000;

std::vector<double> WholeNumbers() {
    std::vector<double> values(kRows);
    // n % 3 == 0 puts -1 at n = 0, 3, 6, and so on, so negatives are mixed in among rising
    // positives.
    for (int n = 0; n < kRows; ++n) values[static_cast<std::size_t>(n)] = n % 3 == 0 ? -1.0 : static_cast<double>(n);
    return values;
}

std::vector<double> FullPrecision() {
    std::vector<double> values(kRows);
    // The 1e-9 * n term keeps neighbouring values apart, so full precision is needed to tell them
    // apart.
    for (int n = 0; n < kRows; ++n) values[static_cast<std::size_t>(n)] = -0.5 + 0.01 * std::sin(0.1 * n) + 1e-9 * n;
    return values;
}

void FormatAll(benchmark::State& state, const std::vector<double>& values) {
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (const double value : values) {
            AppendShortest(out, value);
            out += ',';
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Counting each value as an item makes the report show a rate per formatted value.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AppendShortestWholeNumbers(benchmark::State& state) { FormatAll(state, WholeNumbers()); }
BENCHMARK(BM_AppendShortestWholeNumbers)->Unit(benchmark::kMillisecond);

void BM_AppendShortestFullPrecision(benchmark::State& state) { FormatAll(state, FullPrecision()); }
BENCHMARK(BM_AppendShortestFullPrecision)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
