// For benchmark programs that print lines of their own (ratios of runs)
// after the usual table: a reporter that keeps every run's times by name,
// and the main that runs the benchmarks with it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vesk {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            seconds_[run.benchmark_name()] = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        Summarise();
    }

protected:
    struct Seconds {
        double real = 0.0;
        double cpu = 0.0;
    };

    // Prints the lines after the table from seconds_.
    virtual void Summarise() = 0;

    std::map<std::string, Seconds> seconds_;  // by benchmark name, per iteration
};

inline int RunBenchmarksWith(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vesk
