// The yield: which values vary, the runs drawn and counted, the interval of
// the yield, and the worst-case corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/worst_case.h"
#include "analysis/yield_run.h"
#include "limit_ladders.h"

namespace vesk {
namespace {

using testing::MakeSection;

TEST(ToleratedValues, TheSectionsOwnThenTheDefaultOfItsKindForEachFieldItUses) {
    Ladder ladder{{MakeSection(SeriesResistor, 50.0, 1.0, 1.0), MakeSection(ShuntSeriesLC, 0.0, 2e-3, 3e-6),
                   MakeSection(ShuntCapacitor, 0.0, 0.0, 4e-6), MakeSection(SeriesInductor, 0.0, 5e-3, 0.0),
                   MakeSection(ShuntResistor, 60.0, 0.0, 0.0), MakeSection(SeriesInductor, 0.0, 6e-3, 0.0)}};
    ladder.sections[2].tolerance.C1 = 0.1;  // its own, over the default of C
    ladder.sections[3].tolerance.R = 0.2;   // a field its type does not use: not drawn
    ladder.sections[5].tolerance.L1 = Tolerances::kExactValue;  // exact, over the default of L: not drawn
    const ToleranceDefaults defaults{.R = 0.01, .L = 0.05, .C = std::nullopt};
    const std::vector<ToleratedValue> values = ToleratedValues(ladder, defaults);
    const struct {
        std::size_t section;
        Field field;
        double nominal;
        double tolerance;
        const char* name;
    } expected[] = {{0, Field::R, 50.0, 0.01, "s1_R"},
                    {1, Field::L1, 2e-3, 0.05, "s2_L1"},
                    {2, Field::C1, 4e-6, 0.1, "s3_C1"},
                    {3, Field::L1, 5e-3, 0.05, "s4_L1"},
                    {4, Field::R, 60.0, 0.01, "s5_R"}};
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].section, expected[i].section) << i;
        EXPECT_EQ(values[i].field, expected[i].field) << i;
        EXPECT_EQ(values[i].nominal, expected[i].nominal) << i;
        EXPECT_EQ(values[i].tolerance, expected[i].tolerance) << i;
        EXPECT_EQ(ToleratedValueName(values[i]), expected[i].name) << i;
    }
}

TEST(WilsonInterval, KnownIntervals) {
    const struct {
        std::int64_t passes;
        std::int64_t runs;
        double low;
        double high;
    } cases[] = {{50, 100, 0.40383, 0.59617}, {0, 10, 0.0, 0.27753}, {10, 10, 0.72247, 1.0}, {95, 100, 0.88825, 0.97846}};
    for (const auto& c : cases) {
        const Interval interval = WilsonInterval(c.passes, c.runs);
        EXPECT_NEAR(interval.low, c.low, 1e-5) << c.passes << "/" << c.runs;
        EXPECT_NEAR(interval.high, c.high, 1e-5) << c.passes << "/" << c.runs;
    }
}

// A first-order RC whose C varies by 20 %: a run passes when its -3 dB
// point f = r0 / (2 pi R C) lies in [f_lo, f_hi], r0 = sqrt(10^0.3 - 1),
// that is when C lies in [r0 / (2 pi R f_hi), r0 / (2 pi R f_lo)]. The
// passes are exactly the draws u with C0 (1 + 0.2 u) in that range, and
// their fraction is the length of the range in u over 2.
TEST(RunYield, OneElementYieldIsTheFractionOfDrawsInTheRange) {
    const double r = 1000.0;
    const double c0 = 1e-6;
    const double t = 0.2;
    const double f_lo = 150.0;
    const double f_hi = 175.0;
    Ladder ladder = testing::RcLowPass(r, c0);
    const std::vector<ToleratedValue> values = ToleratedValues(ladder, {.R = {}, .L = {}, .C = t});
    ASSERT_EQ(values.size(), 1u);
    const LimitFile limit_file{{{1, LimitQuantity::kLevel, LimitBound::kMax, 3.0, f_lo, f_lo},
                              {2, LimitQuantity::kLevel, LimitBound::kMin, 3.0, f_hi, f_hi}}};
    const YieldRequest request{.runs = 20000, .seed = 5};
    const YieldSummary summary = RunYield(ladder, limit_file, {}, values, request, {});

    const double r0 = std::sqrt(std::pow(10.0, 0.3) - 1.0);
    const double c_low = r0 / (TwoPi * r * f_hi);
    const double c_high = r0 / (TwoPi * r * f_lo);
    const double u_low = std::clamp((c_low / c0 - 1.0) / t, -1.0, 1.0);
    const double u_high = std::clamp((c_high / c0 - 1.0) / t, -1.0, 1.0);
    const double fraction = (u_high - u_low) / 2.0;

    Xoshiro256StarStar generator(5);
    std::int64_t in_range = 0;
    for (int run = 0; run < 20000; ++run) {
        const double c = c0 * (1.0 + t * UniformDraw(generator));
        in_range += c >= c_low && c <= c_high ? 1 : 0;
    }
    EXPECT_EQ(summary.runs, 20000);
    EXPECT_EQ(summary.passes, in_range);
    const double yield = static_cast<double>(summary.passes) / 20000.0;
    EXPECT_NEAR(yield, fraction, 4.0 * std::sqrt(fraction * (1.0 - fraction) / 20000.0));
    EXPECT_LE(summary.interval.low, fraction);
    EXPECT_GE(summary.interval.high, fraction);
    EXPECT_EQ(summary.failures[0] + summary.failures[1], 20000 - summary.passes);
}

struct Recorded {
    std::vector<std::int64_t> runs;
    std::vector<bool> passes;
    std::vector<double> numbers;  // the worst values, then the draws, of each run
};

Recorded RecordRuns(const Ladder& ladder, const LimitFile& limit_file, std::span<const ToleratedValue> values,
                    YieldRequest request, YieldSummary& summary) {
    Recorded recorded;
    summary = RunYield(ladder, limit_file, {.gain_hosei = 6.0206, .ports = {}}, values, request, [&](const RunRecord& record) {
        recorded.runs.push_back(record.run);
        recorded.passes.push_back(record.pass);
        for (const LimitOutcome& line : record.lines) recorded.numbers.push_back(line.worst);
        recorded.numbers.insert(recorded.numbers.end(), record.drawn.begin(), record.drawn.end());
    });
    return recorded;
}

// Two workers give the runs of one, in the same order, bit for bit, over more
// than one chunk of runs; the runs match the draws of the generator in order.
TEST(RunYield, WorkersChangeNothingAndRunsFollowTheGenerator) {
    const Ladder ladder = testing::ChebyshevLowPass();
    const std::vector<ToleratedValue> values = ToleratedValues(ladder, {.R = {}, .L = 0.05, .C = 0.05});
    // Bands of one frequency each keep the debug build quick.
    const LimitFile limit_file{{{2, LimitQuantity::kLevel, LimitBound::kMax, 0.6, 809.0, 809.0},
                              {5, LimitQuantity::kDelay, LimitBound::kMax, 1.1e-3, 900.0, 900.0}}};
    for (const Distribution distribution : {Distribution::kUniform, Distribution::kNormal}) {
        YieldSummary one;
        YieldSummary two;
        const YieldRequest request{.runs = 1100, .seed = 3, .distribution = distribution};
        YieldRequest two_workers = request;
        two_workers.threads = 2;
        const Recorded a = RecordRuns(ladder, limit_file, values, request, one);
        const Recorded b = RecordRuns(ladder, limit_file, values, two_workers, two);
        EXPECT_EQ(a.runs, b.runs);
        EXPECT_EQ(a.passes, b.passes);
        EXPECT_EQ(a.numbers, b.numbers);
        EXPECT_EQ(one.passes, two.passes);
        EXPECT_EQ(one.worst_run, two.worst_run);
        ASSERT_EQ(a.runs.size(), 1100u);
        EXPECT_EQ(a.runs.front(), 1);
        EXPECT_EQ(a.runs.back(), 1100);
        EXPECT_GT(one.passes, 0);
        EXPECT_LT(one.passes, 1100);

        Xoshiro256StarStar generator(3);
        std::vector<double> drawn(values.size());
        const std::size_t per_run = limit_file.lines.size() + values.size();
        for (std::size_t run = 0; run < 1100; ++run) {
            DrawValues(generator, distribution, values, drawn);
            const auto numbers = a.numbers.begin() + static_cast<std::ptrdiff_t>(run * per_run + limit_file.lines.size());
            ASSERT_TRUE(std::equal(drawn.begin(), drawn.end(), numbers)) << run;
        }
    }
}

// Three toleranced values: the corner the slopes choose is the worst of all
// eight, found by checking each.
TEST(WorstCase, TheChosenCornerIsTheWorstOfAllCorners) {
    const Ladder ladder{{MakeSection(SeriesResistor, 50.0, 0.0, 0.0), MakeSection(SeriesInductor, 0.0, 10e-3, 0.0),
                         MakeSection(ShuntCapacitor, 0.0, 0.0, 2e-6)}};
    const std::vector<ToleratedValue> values = ToleratedValues(ladder, {.R = 0.1, .L = 0.05, .C = 0.05});
    ASSERT_EQ(values.size(), 3u);
    const LimitFile limit_file{{{1, LimitQuantity::kLevel, LimitBound::kMax, 3.0, 0.0, 500.0},
                              {2, LimitQuantity::kLevel, LimitBound::kMin, 20.0, 3000.0, 10000.0},
                              {3, LimitQuantity::kDelay, LimitBound::kMax, 1e-3, 10.0, 300.0},
                              {4, LimitQuantity::kReturnLoss, LimitBound::kMin, 3.0, 100.0, 1000.0},
                              {5, LimitQuantity::kVswr, LimitBound::kMax, 3.0, 100.0, 1000.0}}};
    const ResponseSetting setting;
    const std::vector<WorstCaseLine> worst = WorstCase(ladder, limit_file, setting, values);
    ASSERT_EQ(worst.size(), limit_file.lines.size());
    for (std::size_t i = 0; i < limit_file.lines.size(); ++i) {
        const bool max_bound = limit_file.lines[i].bound == LimitBound::kMax;
        double brute = max_bound ? -INFINITY : INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const std::vector<int> signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            const LimitOutcome outcome =
                CheckLimitLine(CornerLadder(ladder, values, signs), limit_file.lines[i], setting, Refinement::kRefined);
            brute = max_bound ? std::max(brute, outcome.worst) : std::min(brute, outcome.worst);
        }
        EXPECT_EQ(worst[i].worst_case.worst, brute) << "line " << limit_file.lines[i].line;
        EXPECT_EQ(worst[i].nominal.worst,
                  CheckLimitLine(ladder, limit_file.lines[i], setting, Refinement::kRefined).worst);
    }
}

}  // namespace
}  // namespace vesk
