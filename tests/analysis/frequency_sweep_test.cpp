// The frequencies of a sweep: the record's own linear sweep bit for bit, log
// sweeps with exact ends, and which sweeps count as the record's own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/circuit_values.h"
#include "analysis/frequency_sweep.h"

namespace vesk {
namespace {

std::unique_ptr<CircuitDescription> SweepRecord(double f_min, double f_max) {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = f_min;
    record->f_max = f_max;
    return record;
}

TEST(SweepFrequencies, DefaultIsTheRecordsThousandStepsBitForBit) {
    for (const auto [f_min, f_max] : {std::pair{10.0, 20000.0}, {0.1, 0.3}, {5000.0, 100.0}, {-7.3, 1e9}}) {
        const auto record = SweepRecord(f_min, f_max);
        const FrequencySweep sweep;
        const auto frequencies = SweepFrequencies(sweep, ResolveEnds(sweep, CircuitValuesOf(*record).file_sweep));
        ASSERT_EQ(frequencies.size(), 1001u);
        for (int b = 0; b <= 1000; ++b) {
            const double expected = ((f_max - f_min) / 1000.0) * static_cast<double>(b) + f_min;
            ASSERT_EQ(frequencies[static_cast<std::size_t>(b)], expected) << f_min << ".." << f_max << " b " << b;
        }
    }
}

TEST(SweepFrequencies, LogSweepHitsBothEndsExactlyAndStepsByOneRatio) {
    struct Case {
        double from;
        double to;
        int points;
    };
    for (const Case c : {Case{10.0, 1e6, 2001}, Case{1e6, 10.0, 51}, Case{3.3, 3.3, 5}, Case{0.001, 7e9, 2}}) {
        const FrequencySweep sweep{.from = c.from, .to = c.to, .points = c.points, .scale = SweepScale::kLogarithmic};
        const auto f = SweepFrequencies(sweep, {c.from, c.to});
        ASSERT_EQ(f.size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(f.front(), c.from);
        EXPECT_EQ(f.back(), c.to);
        const double ratio = std::pow(c.to / c.from, 1.0 / (c.points - 1));
        for (std::size_t b = 1; b < f.size(); ++b) EXPECT_NEAR(f[b] / f[b - 1], ratio, 1e-12 * ratio) << b;
    }
}

TEST(SweepProblem, LogSweepNeedsBothEndsAboveZero) {
    const FrequencySweep log{.scale = SweepScale::kLogarithmic};
    EXPECT_FALSE(SweepProblem(log, {10.0, 1e6}));
    EXPECT_FALSE(SweepProblem(log, {1e6, 10.0}));
    for (const SweepEnds ends : {SweepEnds{0.0, 1e6}, {-1.0, 1e6}, {10.0, -0.0}, {10.0, INFINITY}}) {
        const auto problem = SweepProblem(log, ends);
        ASSERT_TRUE(problem) << ends.from << ".." << ends.to;
        EXPECT_NE(problem->find("--sweep log"), std::string::npos) << *problem;
    }
    EXPECT_FALSE(SweepProblem(FrequencySweep{}, {0.0, -5.0}));  // linear sweeps may pass zero
}

TEST(IsRecordSweep, OnlyTheFilesOwnThousandLinearSteps) {
    const auto record = SweepRecord(10.0, 20000.0);
    const struct {
        const char* name;
        FrequencySweep sweep;
        bool own;
    } cases[] = {
        {"no option", {}, true},
        {"the file's ends given again", {.from = 10.0, .to = 20000.0}, true},
        {"another end", {.to = 20001.0}, false},
        {"more points", {.points = 1002}, false},
        {"log", {.scale = SweepScale::kLogarithmic}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRecordSweep(c.sweep, CircuitValuesOf(*record).file_sweep), c.own) << c.name;
    EXPECT_FALSE(IsRecordSweep({.from = -0.0}, CircuitValuesOf(*SweepRecord(0.0, 1.0)).file_sweep)) << "-0 prints another first frequency";
}

}  // namespace
}  // namespace vesk
