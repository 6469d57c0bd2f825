// Tick choice: 1-2-5 steps, phase steps, the multiples that fall on an
// axis, the decades of a logarithmic axis, and the range a value axis shows.
#include "plot/axis_ticks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plot/value_range.h"

namespace vesk {
namespace {

using ::testing::ElementsAreArray;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Shared by NiceStep and PhaseStep: a span to split into at most max_intervals steps, and the step
// expected.
struct StepCase {
    double span;
    int max_intervals;
    double step;
};

TEST(NiceStep, IsTheSmallestOneTwoFiveStepThatFits) {
    // The step is the smallest 1, 2 or 5 times a power of ten with span / step at most
    // max_intervals. For example, 21 / 10 = 2.1 is over 2, so the step is 5; 1.2 / 5 = 0.24 gives
    // 0.5; and 63.6 / 10 = 6.36 gives 10.
    const StepCase cases[] = {
        {10, 10, 1},    {11, 10, 2},    {20, 10, 2},      {21, 10, 5},      {50, 10, 5},
        {51, 10, 10},   {1, 10, 0.1},   {0.3, 10, 0.05},  {0.07, 10, 0.01}, {7e-9, 10, 1e-9},
        {1e6, 10, 1e5}, {99, 10, 10},   {63.6, 10, 10},   {1.2, 5, 0.5},    {3e300, 10, 5e299},
    };
    for (const StepCase& c : cases) {
        EXPECT_DOUBLE_EQ(NiceStep(c.span, c.max_intervals).Value(), c.step) << c.span << " / " << c.max_intervals;
    }
}

TEST(PhaseStep, TakesFortyFiveNinetyOrOneEightyTimesOneTwoFive) {
    // Steps go 45, 90, 180, then 180 times 2, 5, 10, 20, 50. For example, 721 / 8 = 90.1 is over
    // 90, so the step is 180; 2000 / 8 = 250 is over 180, so it is 360.
    const StepCase cases[] = {
        {10, 8, 45},    {360, 8, 45},  {361, 8, 90},    {720, 8, 90},     {721, 8, 180},
        {1440, 8, 180}, {2000, 8, 360}, {5000, 8, 900}, {14400, 8, 1800}, {28800, 8, 3600}, {28801, 8, 9000},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(PhaseStep(c.span, c.max_intervals).Value(), c.step) << c.span << " / " << c.max_intervals;
    }
}

struct MultiplesCase {
    const char* name;
    double low;
    double high;
    // A step is a mantissa and a power of ten: {2, -1} is 0.2, {1, 1} is 10 and {90, 0} is 90.
    DecimalStep step;
    std::vector<double> expected;
};

TEST(StepMultiples, AreTheDecimalValuesFromLowToHigh) {
    // Multiples on either bound are included, and bounds a rounding error inside a multiple still
    // take it. A range that would hold an enormous count of multiples, such as 0 to 1e300 in steps
    // of 1, gives none.
    const MultiplesCase cases[] = {
        {"whole steps", -3, 63, {1, 1}, {0, 10, 20, 30, 40, 50, 60}},
        {"bounds on ticks", 0, 1, {2, -1}, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        // 0.1 * 3 would be 0.30000000000000004; the multiples are 3 / 10
        {"tenths", 0.25, 0.75, {1, -1}, {0.3, 0.4, 0.5, 0.6, 0.7}},
        {"negative", -1.1, -0.35, {5, -1}, {-1.0, -0.5}},
        {"a bound a rounding error short", 0.30000000000000004, 0.6999999999999999, {1, -1}, {0.3, 0.4, 0.5, 0.6, 0.7}},
        {"none inside", 0.1, 0.2, {1, 0}, {}},
        {"phase", -200, 100, {90, 0}, {-180, -90, 0, 90}},
        {"far too many", 0, 1e300, {1, 0}, {}},
    };
    for (const MultiplesCase& c : cases) {
        // ElementsAreArray compares exactly, so each multiple must be the double nearest its
        // decimal value.
        EXPECT_THAT(StepMultiples(c.low, c.high, c.step), ElementsAreArray(c.expected)) << c.name;
    }
}

// Ticks as text: "1k" a labelled decade, "(2k)" a labelled minor tick,
// "2k" an unlabelled minor tick, "[1k]" an unlabelled decade.
std::vector<std::string> Describe(const std::vector<LogTick>& ticks) {
    std::vector<std::string> out;
    for (const LogTick& t : ticks) {
        // std::to_string gives six decimals, such as 1000.000000; the zeros and then the bare
        // point are stripped, leaving 1000.
        std::string v = std::to_string(t.value);
        v.erase(v.find_last_not_of('0') + 1);
        if (v.back() == '.') v.pop_back();
        if (t.major && !t.labelled) v = '[' + v + ']';
        if (!t.major && t.labelled) v = '(' + v + ')';
        out.push_back(v);
    }
    return out;
}

struct LogCase {
    const char* name;
    double low;
    double high;
    int pixels;
    std::vector<std::string> expected;
};

TEST(LogTicks, DecadesWithTheirMultiples) {
    // Two decades over 1000 pixels tick every multiple and label only the decades, while a
    // one-decade axis also labels 2 and 5. The range 25 to 350 starts at 30 and also labels 50 and
    // 200. The range 1010 to 1090 holds no decade, so it falls back to steps of 20.
    const LogCase cases[] = {
        {"two decades", 10, 1000, 1000,
         {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "200", "300", "400", "500", "600", "700",
          "800", "900", "1000"}},
        {"ends between decades", 25, 350, 1000,
         {"30", "40", "(50)", "60", "70", "80", "90", "100", "(200)", "300"}},
        {"short axis labels 2 and 5", 1, 10, 1000, {"1", "(2)", "3", "4", "(5)", "6", "7", "8", "9", "10"}},
        {"no decade, no 2 or 5: plain steps", 1010, 1090, 1000,
         {"1020", "1040", "1060", "1080"}},
    };
    for (const LogCase& c : cases) {
        EXPECT_THAT(Describe(LogTicks(c.low, c.high, c.pixels)), ElementsAreArray(c.expected)) << c.name;
    }
}

TEST(LogTicks, CrowdedDecadesAreLabelledSparselyAndLoseTheirMinorTicks) {
    // 30 decades over 1000 pixels: 33 pixels a decade, labels every second
    // decade, minor ticks kept.
    const auto thirty = LogTicks(1, 1e30, 1000);
    int labelled = 0;
    int minor = 0;
    for (const LogTick& t : thirty) {
        labelled += t.labelled ? 1 : 0;
        minor += t.major ? 0 : 1;
    }
    EXPECT_EQ(labelled, 16);  // 1e0, 1e2, ..., 1e30
    // Eight minor ticks, 2 to 9, in each of the 30 decades.
    EXPECT_EQ(minor, 30 * 8);
    // 300 decades: 3.3 pixels a decade, labels every twentieth decade, no
    // minor ticks and no unlabelled decade lines.
    const auto wide = LogTicks(1e-150, 1e150, 1000);
    // From 1e-140 to 1e140 in steps of 20 decades: 280 / 20 + 1 = 15 ticks.
    EXPECT_EQ(wide.size(), 15u);  // 1e-140, 1e-120, ..., 1e140
    for (const LogTick& t : wide) EXPECT_TRUE(t.major && t.labelled) << t.value;
}

// Linear and Logarithmic fill a RangeRequest in order: logarithmic or not, the smallest span, and
// the range taken when nothing finite (for log, nothing positive) is left. Then come the optional
// fixed low and high.
RangeRequest Linear(double min_span = 0.0, std::optional<double> low = {}, std::optional<double> high = {},
                    ValueRange fallback = {-1, 1}) {
    return {false, min_span, fallback, low, high};
}
RangeRequest Logarithmic(std::optional<double> low = {}, std::optional<double> high = {}) {
    return {true, 0.0, {1, 1000}, low, high};
}

struct RangeCase {
    const char* name;
    std::vector<double> values;
    RangeRequest request;
    ValueRange expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ChooseValueRangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ChooseValueRangeTable, CoversTheFiniteValues) {
    const RangeCase& c = GetParam();
    const ValueRange r = ChooseValueRange(c.values, c.request);
    // The tolerance is relative to the expected range's width.
    const double tolerance = 1e-9 * (c.expected.high - c.expected.low);
    EXPECT_NEAR(r.low, c.expected.low, tolerance);
    EXPECT_NEAR(r.high, c.expected.high, tolerance);
}

// For example, 0 to 60 widens by 5% of 60 to give -3 to 63, and one value of 6 widens by 10% of
// itself to give 5.4 to 6.6. The range 10 to 20, widened to a span of 90, keeps its centre of 15
// and gives -30 to 60. A fixed low of 100 above the data acts as one value, giving 90 to 110. Log
// ranges round outward to whole decades, so 50 to 2e3 gives 10 to 1e4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseValueRangeTable,
    ::testing::Values(
        RangeCase{"FivePercentMargin", {0, 60, 30}, Linear(), {-3, 63}},
        RangeCase{"NonFiniteIgnored", {kNaN, -10, kInf, 10, -kInf}, Linear(), {-11, 11}},
        RangeCase{"OneValue", {6, 6, 6}, Linear(), {5.4, 6.6}},
        RangeCase{"ZeroOnly", {0, 0}, Linear(), {-1, 1}},
        RangeCase{"NoiseCountsAsOneValue", {1e-9, 1e-9 * (1 + 1e-12)}, Linear(), {0.9e-9, 1.1e-9}},
        RangeCase{"NothingFinite", {kNaN, kInf}, Linear(90, {}, {}, {-180, 180}), {-180, 180}},
        RangeCase{"Empty", {}, Linear(), {-1, 1}},
        RangeCase{"PhaseAtLeastNinetyWide", {10, 20}, Linear(90), {-30, 60}},
        RangeCase{"FixedBoth", {0, 60}, Linear(0, -10.0, 10.0), {-10, 10}},
        RangeCase{"FixedSwapped", {0, 60}, Linear(0, 10.0, -10.0), {-10, 10}},
        RangeCase{"FixedLowOnly", {0, 60}, Linear(0, 20.0), {20, 63}},
        RangeCase{"FixedHighOnly", {0, 60}, Linear(0, {}, 40.0), {-3, 40}},
        RangeCase{"FixedLowAboveTheData", {0, 60}, Linear(0, 100.0), {90, 110}},
        RangeCase{"FixedEqual", {0, 60}, Linear(0, 5.0, 5.0), {4.5, 5.5}},
        RangeCase{"FixedNotFiniteIgnored", {0, 60}, Linear(0, kNaN, kInf), {-3, 63}},
        RangeCase{"LogWholeDecades", {50, 0, -3, 2e3, kInf}, Logarithmic(), {10, 1e4}},
        RangeCase{"LogOneValue", {50, 50}, Logarithmic(), {10, 100}},
        RangeCase{"LogOnADecade", {100}, Logarithmic(), {100, 1000}},
        RangeCase{"LogFixedBoundBelowZeroIgnored", {50, 2e3}, Logarithmic(-1.0, 1e5), {10, 1e5}},
        RangeCase{"LogNothingAboveZero", {0, -1, kNaN}, Logarithmic(), {1, 1000}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
