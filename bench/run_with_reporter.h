// The main of a benchmark program whose reporter adds its own lines (ratios
// of runs) after the usual table.
#pragma once

#include <benchmark/benchmark.h>

namespace vesk {

inline int RunBenchmarksWith(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vesk
