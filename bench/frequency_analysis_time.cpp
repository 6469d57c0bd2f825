// The core's own time for the frequency analysis that vesk.freq makes: the
// chain quantities of the file's ladder at POINTS linear points between its
// f_min and f_max, the fastest of REPEATS runs, in seconds on standard
// output. bench/python_overhead.py sets it against the Python module's time.
//
//   vesk_bench_frequency_analysis_time FILE [POINTS [REPEATS]]
#include <algorithm>
#include <chrono>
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
    for (int run = 0; run < repeats; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto analysis = AnalyseFrequency(circuit, request);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (analysis.refused()) return 1;
        fastest = std::min(fastest, took.count());
    }
    std::cout << fastest << '\n';
}
