// The frequencies of a sweep: the record's own linear sweep bit for bit, log
// sweeps with exact ends, and which sweeps count as the record's own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/circuit_values.h"
#include "analysis/frequency_sweep.h"

namespace vesk {
namespace {

// SweepRecord sets only f_min and f_max on a fresh CircuitDescription;
// CircuitValuesOf(*record).file_sweep then gives the ends that a default sweep resolves to.
std::unique_ptr<CircuitDescription> SweepRecord(double f_min, double f_max) {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = f_min;
    record->f_max = f_max;
    return record;
}

TEST(SweepFrequencies, DefaultIsTheRecordsThousandStepsBitForBit) {
    // The cases cover a wide band, a tiny band, a descending band and a negative start. The
    // expected value uses the same expression order, step times b plus f_min, so ASSERT_EQ can
    // demand bit equality. Example: 10..20000 has a step of 19.99, so b = 500 gives 9995 + 10 =
    // 10005.
    for (const auto [f_min, f_max] : {std::pair{10.0, 20000.0}, {0.1, 0.3}, {5000.0, 100.0}, {-7.3, 1e9}}) {
        const auto record = SweepRecord(f_min, f_max);
        const FrequencySweep sweep;
        const auto frequencies = SweepFrequencies(sweep, ResolveEnds(sweep, CircuitValuesOf(*record).file_sweep));
        // 1000 steps with both ends included give 1001 points.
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
    // The cases are a rising and a falling log sweep, equal ends (a ratio of exactly 1), and two
    // points, where the one step spans the whole range.
    for (const Case c : {Case{10.0, 1e6, 2001}, Case{1e6, 10.0, 51}, Case{3.3, 3.3, 5}, Case{0.001, 7e9, 2}}) {
        const FrequencySweep sweep{.from = c.from, .to = c.to, .points = c.points, .scale = SweepScale::kLogarithmic};
        const auto f = SweepFrequencies(sweep, {c.from, c.to});
        ASSERT_EQ(f.size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(f.front(), c.from);
        EXPECT_EQ(f.back(), c.to);
        // Example: 10 to 1e6 over 2001 points gives ratio (1e5)^(1/2000), so each point is
        // 10^(1/400) times the one before. The tolerance scales with the ratio, so a falling sweep
        // with a ratio below 1 is judged relatively.
        const double ratio = std::pow(c.to / c.from, 1.0 / (c.points - 1));
        for (std::size_t b = 1; b < f.size(); ++b) EXPECT_NEAR(f[b] / f[b - 1], ratio, 1e-12 * ratio) << b;
    }
}

TEST(SweepProblem, LogSweepNeedsBothEndsFiniteAndAboveZero) {
    const FrequencySweep log{.scale = SweepScale::kLogarithmic};
    EXPECT_FALSE(SweepProblem(log, {10.0, 1e6}));
    EXPECT_FALSE(SweepProblem(log, {1e6, 10.0}));
    // Each case says which end is refused. -0.0, infinity and NaN are refused just as zero and
    // negatives are, since an end must be finite and above zero.
    const struct {
        SweepEnds ends;
        bool start_bad;
        bool stop_bad;
    } cases[] = {
        {{0.0, 1e6}, true, false},    {{-1.0, 1e6}, true, false}, {{10.0, -0.0}, false, true},
        {{10.0, INFINITY}, false, true}, {{NAN, 1e6}, true, false}, {{0.0, -5.0}, true, true},
    };
    for (const auto& c : cases) {
        const auto problem = SweepProblem(log, c.ends);
        ASSERT_TRUE(problem) << c.ends.from << ".." << c.ends.to;
        EXPECT_EQ(problem->start_bad, c.start_bad) << c.ends.from << ".." << c.ends.to;
        EXPECT_EQ(problem->stop_bad, c.stop_bad) << c.ends.from << ".." << c.ends.to;
    }
    // A default FrequencySweep is linear, so the very ends refused above pass.
    EXPECT_FALSE(SweepProblem(FrequencySweep{}, {0.0, -5.0}));  // linear sweeps may pass zero
}

// The refusal says which end the user gave and which came from the file.
TEST(SweepProblem, TellsTheEndsAndWhereTheyCameFrom) {
    // The start is given as -0.0 and the stop is left out, so only the stop's second member, which
    // marks an end taken from the file, is true.
    const FrequencySweep from_given{.from = -0.0, .to = std::nullopt, .scale = SweepScale::kLogarithmic};
    const auto problem = SweepProblem(from_given, {-0.0, 20.0});
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, (refused::LogSweepEnds{.start_bad = true,
                                               .stop_bad = false,
                                               .start = {-0.0, false},
                                               .stop = {20.0, true}}));
    // Comparing with == cannot tell -0.0 from 0.0, so signbit checks that the given sign reached
    // the refusal.
    EXPECT_TRUE(std::signbit(problem->start.hz));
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
    // -0.0 equals the file's 0.0 under ==, yet prints as another first frequency, so it must not
    // count as the record's own sweep.
    EXPECT_FALSE(IsRecordSweep({.from = -0.0}, CircuitValuesOf(*SweepRecord(0.0, 1.0)).file_sweep)) << "-0 prints another first frequency";
}

}  // namespace
}  // namespace vesk
