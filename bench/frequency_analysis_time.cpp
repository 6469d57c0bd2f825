// The core's own time for the frequency analysis that vesk.freq makes: the
// chain quantities of the file's ladder at POINTS linear points between its
// f_min and f_max, the fastest of REPEATS runs: its wall-clock and its
// processor time in seconds on standard output. bench/python_overhead.py
// sets them against the Python module's.
//
//   vesk_bench_frequency_analysis_time FILE [POINTS [REPEATS]]
#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "analysis/frequency_analysis.h"
#include "circuit/circuit_reader.h"

int main(int argc, char** argv) {
    using namespace vesk;
    if (argc < 2) {
        std::cerr << "usage: vesk_bench_frequency_analysis_time FILE [POINTS [REPEATS]]\n";
        return 2;
    }
    const int points = argc > 2 ? std::stoi(argv[2]) : 100001;
    const int repeats = argc > 3 ? std::stoi(argv[3]) : 5;
    const auto record = std::make_unique<CircuitDescription>();
    if (!ReadCircuitFile(argv[1], *record).ok()) {
        std::cerr << argv[1] << ": the file is refused\n";
        return 1;
    }
    const CircuitValues circuit = CircuitValuesOf(*record);
    FrequencySweep sweep;
    sweep.points = points;
    const FrequencyRequest request{.sweep = sweep, .level_graph = false, .chain = true};
    double fastest = 1e300;
    double least_processor = 1e300;
    for (int run = 0; run < repeats; ++run) {
        const std::clock_t processor_start = std::clock();
        const auto start = std::chrono::steady_clock::now();
        const auto analysis = AnalyseFrequency(circuit, request);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const double processor = static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC;
        if (analysis.refused()) return 1;
        fastest = std::min(fastest, took.count());
        least_processor = std::min(least_processor, processor);
    }
    std::cout << fastest << ' ' << least_processor << '\n';
}
