// Monte Carlo yield: the ladder's toleranced values drawn run after run from
// one generator, each drawn ladder checked against the limit file on the
// bands' grids, and the runs counted.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "analysis/random_draws.h"
#include "analysis/limit_check.h"
#include "analysis/tolerances.h"

namespace vesk {

struct YieldRequest {
    static constexpr std::int64_t kMostRuns = 10'000'000;

    std::int64_t runs = 1000;  // 1 .. kMostRuns
    std::uint64_t seed = 1;
    Distribution distribution = Distribution::kUniform;
    unsigned threads = 1;  // the results do not depend on it
};

// One run as the CSV writes it.
struct RunRecord {
    std::int64_t run = 0;  // from 1
    bool pass = false;
    std::span<const LimitOutcome> lines;  // one per limit line
    std::span<const double> drawn;        // one per toleranced value, in their order
};
using RunSink = std::function<void(const RunRecord& record)>;

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

struct YieldSummary {
    std::int64_t runs = 0;
    std::int64_t passes = 0;
    Interval interval;                   // 95 % Wilson interval of the passing fraction
    std::vector<std::int64_t> failures;  // runs that broke each limit line
    std::int64_t worst_run = 0;          // from 1: the most lines broken, then the least relative margin
    std::vector<LimitOutcome> worst_run_lines;
};

// The 95 % Wilson score interval of passes out of runs, as fractions.
Interval WilsonInterval(std::int64_t passes, std::int64_t runs);

// One run's values: nominal * (1 + tolerance * draw), one draw per value in
// order.
void DrawValues(Xoshiro256StarStar& generator, Distribution distribution, std::span<const ToleratedValue> values,
                std::span<double> drawn);

// Runs request.runs draws of the values; each run goes to `sink` (when
// given) in run order. The ladder must have passed FindTypeError.
YieldSummary RunYield(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                      std::span<const ToleratedValue> values, const YieldRequest& request, const RunSink& sink);

}  // namespace vesk
