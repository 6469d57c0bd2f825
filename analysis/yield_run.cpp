/*
 * Estimates Monte Carlo yield in chunks of runs. For each chunk, every toleranced value of each
 * run is first drawn in run order from one seeded generator. The runs are then checked against the
 * limit file by one or more threads, and the results are tallied in run order. Drawing and
 * tallying are sequential, and each thread writes only its own runs' outcome slices, so the
 * summary and the sink's records come out the same for any thread count. Severity picks the worst
 * run, and the pass count becomes a Wilson interval.
 */
#include "analysis/yield_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "analysis/sampled_check.h"

namespace vesk {
namespace {

constexpr double kZ95 = 1.959963984540054;  // the two-sided 95 % quantile of the normal distribution
// Chunks bound the buffers' size. For example, 2500 runs go as chunks of 1024, 1024 and 452, so
// drawn and outcomes never hold more than 1024 runs.
constexpr std::int64_t kChunkRuns = 1024;   // runs drawn ahead, then checked side by side

// How a run ranks against the others: broken lines first, then the margin of
// its tightest line relative to that line's limit.
struct Severity {
    std::size_t broken = 0;
    double relative_margin = std::numeric_limits<double>::infinity();

    // The comparison is strict, so among equally severe runs the earliest one stays the worst.
    bool WorseThan(const Severity& other) const {
        if (broken != other.broken) return broken > other.broken;
        return relative_margin < other.relative_margin;
    }
};

Severity SeverityOf(const LimitFile& limit_file, std::span<const LimitOutcome> lines) {
    Severity severity;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].pass) ++severity.broken;
        // Margins are divided by the size of their limit so that lines in different units can be
        // compared, and a limit of 0 divides by 1. For example, a limit of -3 with a margin of 0.6
        // gives a relative margin of 0.2.
        const double scale = limit_file.lines[i].limit != 0.0 ? std::abs(limit_file.lines[i].limit) : 1.0;
        // A NaN margin counts as minus infinity, so a line that gave no number makes its run rank
        // as the tightest of all runs with the same number of broken lines.
        const double relative = std::isnan(lines[i].margin) ? -std::numeric_limits<double>::infinity()
                                                            : lines[i].margin / scale;
        severity.relative_margin = std::min(severity.relative_margin, relative);
    }
    return severity;
}

// The runs of one chunk: their draws, and the outcomes of every line.
struct Chunk {
    std::int64_t first_run = 0;
    std::int64_t runs = 0;
    std::vector<double> drawn;
    std::vector<LimitOutcome> outcomes;
};

// Checks runs worker, worker + workers, ... of the chunk.
void CheckRuns(const Ladder& nominal, std::span<const ToleratedValue> values, Chunk& chunk, SampledCheck& check,
               std::size_t line_count, unsigned worker, unsigned workers) {
    // Each worker edits its own copy of the ladder. Every run overwrites all the toleranced
    // fields, so nothing carries over from the previous run.
    Ladder ladder = nominal;
    // Worker w takes runs w, w + workers and so on. With 3 workers, worker 1 checks runs 1, 4 and
    // 7, and the drawn and outcome slices it touches belong to no other worker.
    for (std::int64_t r = worker; r < chunk.runs; r += workers) {
        const std::size_t run = static_cast<std::size_t>(r);
        for (std::size_t v = 0; v < values.size(); ++v) {
            FieldValue(ladder.sections[values[v].section], values[v].field) = chunk.drawn[run * values.size() + v];
        }
        check.Check(ladder, std::span(chunk.outcomes).subspan(run * line_count, line_count));
    }
}

}  // namespace

Interval WilsonInterval(std::int64_t passes, std::int64_t runs) {
    const double n = static_cast<double>(runs);
    // Example: 95 passes out of 100 runs give a centre of 0.9333 and a half-width of 0.0451, which
    // is about 0.888 to 0.978.
    const double p = static_cast<double>(passes) / n;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / denominator;
    const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / denominator;
    // Both ends are clamped so the interval stays within 0 to 1 as a fraction.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void DrawValues(Xoshiro256StarStar& generator, Distribution distribution, std::span<const ToleratedValue> values,
                std::span<double> drawn) {
    for (std::size_t v = 0; v < values.size(); ++v) {
        // Example: a nominal of 100 with tolerance 0.05 and a draw of -1 gives 95.
        drawn[v] = values[v].nominal * (1.0 + values[v].tolerance * Draw(generator, distribution));
    }
}

YieldSummary RunYield(const Ladder& ladder, const LimitFile& limit_file, const ResponseSetting& setting,
                      std::span<const ToleratedValue> values, const YieldRequest& request, const RunSink& sink) {
    const std::size_t lines = limit_file.lines.size();
    const unsigned workers = std::max(1u, request.threads);
    std::vector<SampledCheck> checks;
    // Each worker gets its own SampledCheck, so threads share none of its state.
    for (unsigned w = 0; w < workers; ++w) checks.emplace_back(limit_file, setting);

    YieldSummary summary;
    summary.failures.assign(lines, 0);
    Severity worst;
    // The first run always becomes the worst through the worst_run == 0 test, so this starting
    // value is never the one compared against.
    worst.relative_margin = std::numeric_limits<double>::quiet_NaN();
    Xoshiro256StarStar generator(request.seed);
    Chunk chunk;
    for (chunk.first_run = 0; chunk.first_run < request.runs; chunk.first_run += chunk.runs) {
        chunk.runs = std::min(kChunkRuns, request.runs - chunk.first_run);
        const std::size_t runs = static_cast<std::size_t>(chunk.runs);
        chunk.drawn.resize(runs * values.size());
        chunk.outcomes.resize(runs * lines);
        // All of the chunk's draws are made here, one run after another, so the generator's
        // sequence is tied to run numbers and not to threads.
        for (std::size_t run = 0; run < runs; ++run) {
            DrawValues(generator, request.distribution, values,
                       std::span(chunk.drawn).subspan(run * values.size(), values.size()));
        }
        {
            // The jthreads join when this block ends, so every outcome is written before the tally
            // below reads it. The calling thread does worker 0's share itself.
            std::vector<std::jthread> helpers;
            for (unsigned w = 1; w < workers; ++w) {
                helpers.emplace_back([&, w] { CheckRuns(ladder, values, chunk, checks[w], lines, w, workers); });
            }
            CheckRuns(ladder, values, chunk, checks[0], lines, 0, workers);
        }
        for (std::size_t run = 0; run < runs; ++run) {
            const std::span<const LimitOutcome> outcomes = std::span(chunk.outcomes).subspan(run * lines, lines);
            const bool pass = std::all_of(outcomes.begin(), outcomes.end(), [](const LimitOutcome& o) { return o.pass; });
            // Run numbers count from 1 across all chunks.
            const std::int64_t number = chunk.first_run + static_cast<std::int64_t>(run) + 1;
            summary.passes += pass ? 1 : 0;
            for (std::size_t i = 0; i < lines; ++i) summary.failures[i] += outcomes[i].pass ? 0 : 1;
            const Severity severity = SeverityOf(limit_file, outcomes);
            if (summary.worst_run == 0 || severity.WorseThan(worst)) {
                worst = severity;
                summary.worst_run = number;
                summary.worst_run_lines.assign(outcomes.begin(), outcomes.end());
            }
            if (sink) {
                // The spans point into the chunk's buffers, which the next chunk overwrites, so a
                // sink must copy anything it keeps.
                sink({number, pass, outcomes,
                      std::span<const double>(chunk.drawn).subspan(run * values.size(), values.size())});
            }
        }
    }
    summary.runs = request.runs;
    summary.interval = WilsonInterval(summary.passes, summary.runs);
    return summary;
}

}  // namespace vesk
