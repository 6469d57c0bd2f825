// Limit lines in the frequency views: drawn on the panels that show their
// quantity, across their band, ticked where the curve breaks them, and
// added after everything the view draws without them.
#include "plot/limit_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "plot/frequency_views.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

LimitLine Limit(std::int64_t line, LimitQuantity quantity, LimitBound bound, double limit, double from, double to) {
    return {line, quantity, bound, limit, from, to};
}

TEST(LimitInReading, OnlyThePanelsThatShowTheQuantity) {
    const LimitLine level_max = Limit(1, LimitQuantity::kLevel, LimitBound::kMax, 3.0, 0.0, 1.0);
    const LimitLine delay_min = Limit(2, LimitQuantity::kDelay, LimitBound::kMin, 1e-3, 0.0, 1.0);
    const LimitLine ripple = Limit(3, LimitQuantity::kRipple, LimitBound::kMax, 1.0, 0.0, 1.0);
    const LimitLine return_loss_min = Limit(4, LimitQuantity::kReturnLoss, LimitBound::kMin, 14.0, 0.0, 1.0);
    const LimitLine vswr_max = Limit(5, LimitQuantity::kVswr, LimitBound::kMax, 1.5, 0.0, 1.0);
    const struct {
        const LimitLine* line;
        QuantityReading reading;
        bool shown;
        double value;
        bool upper;
    } cases[] = {
        {&level_max, {&kLevelQuantity, Reading::kValue}, true, 3.0, true},
        {&level_max, {&kLevelQuantity, Reading::kNegated}, true, -3.0, false},  // the gain panel
        {&level_max, {&kDelayQuantity, Reading::kValue}, false, 0.0, false},
        {&delay_min, {&kDelayQuantity, Reading::kValue}, true, 1e-3, false},
        {&delay_min, {&kPhaseQuantity, Reading::kValue}, false, 0.0, false},
        {&ripple, {&kLevelQuantity, Reading::kValue}, false, 0.0, false},  // a spread is no level
        {&return_loss_min, {&kS11Quantity, Reading::kNegated}, true, 14.0, false},  // the return-loss panel
        {&return_loss_min, {&kS11Quantity, Reading::kValue}, true, -14.0, true},    // s11_db itself
        {&return_loss_min, {&kLevelQuantity, Reading::kNegated}, false, 0.0, false},
        {&return_loss_min, {&kVswrQuantity, Reading::kValue}, false, 0.0, false},
        {&vswr_max, {&kVswrQuantity, Reading::kValue}, true, 1.5, true},
        {&vswr_max, {&kVswrQuantity, Reading::kNegated}, false, 0.0, false},
        {&vswr_max, {&kS11Quantity, Reading::kNegated}, false, 0.0, false},
        {&level_max, {&kS11Quantity, Reading::kNegated}, false, 0.0, false},
    };
    for (const auto& c : cases) {
        const auto shown = LimitInReading(*c.line, c.reading);
        ASSERT_EQ(shown.has_value(), c.shown) << c.line->line;
        if (!shown) continue;
        EXPECT_EQ(shown->value, c.value);
        EXPECT_EQ(shown->upper, c.upper);
    }
}

// 101 points from 0 to 1000 Hz whose level rises from 0 to 10 dB.
FrequencyAnalysis RisingLevel() {
    FrequencyAnalysis a;
    a.ends = {0.0, 1000.0};
    a.frequencies = SweepFrequencies({.from = 0.0, .to = 1000.0, .points = 101, .scale = SweepScale::kLinear}, a.ends);
    for (const double f : a.frequencies) a.levels.push_back(f / 100.0);
    a.level_at_from = 0.0;
    return a;
}

std::vector<std::string> Listing(const FrequencyAnalysis& analysis, FrequencyView view, std::vector<LimitLine> limits) {
    FrequencyViewOptions options;
    options.view = view;
    options.file_name = "file.txt";
    options.limits = std::move(limits);
    return ListPicture(RecordPicture([&](Canvas& c) { DrawFrequencyView(analysis, options, c); }));
}

struct Drawn {
    int segments = 0;           // "move" then "line" in the limit's pen
    std::vector<int> rows;      // of its horizontal segments
    int ticks = 0;              // vertical ones
};

Drawn InPen(const std::vector<std::string>& lines, const std::string& pen) {
    Drawn drawn;
    bool in_pen = false;
    int x = 0;
    int y = 0;
    for (const std::string& line : lines) {
        if (line.starts_with("pen ")) in_pen = line == pen;
        if (!in_pen) continue;
        int a = 0;
        int b = 0;
        if (std::sscanf(line.c_str(), "move %d %d", &a, &b) == 2) {
            x = a;
            y = b;
        } else if (std::sscanf(line.c_str(), "line %d %d", &a, &b) == 2) {
            ++drawn.segments;
            if (b == y) drawn.rows.push_back(b);
            if (a == x) ++drawn.ticks;
        }
    }
    return drawn;
}

TEST(LimitLines, ALevelLimitIsDrawnAcrossItsBandAndTickedWhereBroken) {
    const FrequencyAnalysis analysis = RisingLevel();
    // Line 1: at most 5 dB, broken by the 50 points above 500 Hz. Line 2: a
    // delay, which the level view does not show. Line 3: a band beyond the
    // sweep, off the axis.
    const std::vector<std::string> lines =
        Listing(analysis, FrequencyView::kLevel,
                {Limit(1, LimitQuantity::kLevel, LimitBound::kMax, 5.0, 0.0, 1000.0),
                 Limit(2, LimitQuantity::kDelay, LimitBound::kMax, 1.0, 0.0, 1000.0),
                 Limit(3, LimitQuantity::kLevel, LimitBound::kMin, 5.0, 2000.0, 3000.0)});
    const auto pen = [](Color c) {
        return "pen " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    };
    const Drawn first = InPen(lines, pen(LimitColor(0)));
    EXPECT_EQ(first.ticks, 50);
    ASSERT_EQ(first.rows.size(), 1u);
    EXPECT_EQ(first.segments, 51);
    EXPECT_EQ(InPen(lines, pen(LimitColor(1))).segments, 0);
    EXPECT_EQ(InPen(lines, pen(LimitColor(2))).segments, 0);

    // The gain panel of the Bode view shows a line upside down: at most 3 dB
    // of loss is at least -3 dB of gain, broken by the 70 points above 300 Hz.
    FrequencyAnalysis with_phase = analysis;
    with_phase.phase_deg.assign(analysis.frequencies.size(), 0.0);
    with_phase.chains.assign(analysis.frequencies.size(), ChainMatrix{});
    const Drawn gain = InPen(Listing(with_phase, FrequencyView::kBode,
                                     {Limit(1, LimitQuantity::kLevel, LimitBound::kMax, 3.0, 0.0, 1000.0)}),
                             pen(LimitColor(0)));
    EXPECT_EQ(gain.ticks, 70);
}

// The return-loss view draws a return_loss line on its return-loss panel
// and a vswr line on its VSWR panel below, each ticked where broken.
TEST(LimitLines, ReturnLossAndVswrLimitsAreDrawnOnTheirPanels) {
    // 101 points from 0 to 1000 Hz through a series resistor of f ohms
    // between 50 ohm ports: S11 = f / (100 + f), the VSWR 1 + f / 50.
    FrequencyAnalysis analysis = RisingLevel();
    for (const double f : analysis.frequencies) analysis.chains.push_back({{1.0, 0.0}, {f, 0.0}, {0.0, 0.0}, {1.0, 0.0}});
    const auto pen = [](Color c) {
        return "pen " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    };
    // Line 1: at least 10 dB of return loss, broken above 46.25 Hz (the 96
    // points from 50 Hz). Line 2: a VSWR of at most 10.5, broken above
    // 475 Hz (the 53 points from 480 Hz). Line 3: a level, which this view does not show.
    const std::vector<std::string> lines =
        Listing(analysis, FrequencyView::kReturnLoss,
                {Limit(1, LimitQuantity::kReturnLoss, LimitBound::kMin, 10.0, 0.0, 1000.0),
                 Limit(2, LimitQuantity::kVswr, LimitBound::kMax, 10.5, 0.0, 1000.0),
                 Limit(3, LimitQuantity::kLevel, LimitBound::kMax, 5.0, 0.0, 1000.0)});
    const Drawn return_loss = InPen(lines, pen(LimitColor(0)));
    const Drawn vswr = InPen(lines, pen(LimitColor(1)));
    EXPECT_EQ(return_loss.ticks, 96);
    EXPECT_EQ(vswr.ticks, 53);
    ASSERT_EQ(return_loss.rows.size(), 1u);
    ASSERT_EQ(vswr.rows.size(), 1u);
    EXPECT_GT(vswr.rows[0], return_loss.rows[0]) << "the VSWR panel is below the return-loss panel";
    EXPECT_EQ(InPen(lines, pen(LimitColor(2))).segments, 0);
}

// A band from 0 Hz on a logarithmic axis from 10 Hz is drawn from the axis's
// left edge; a band wholly off the axis is not drawn.
TEST(LimitLines, ABandFromZeroStartsAtALogarithmicAxisLeftEdge) {
    FrequencyAnalysis analysis;
    analysis.ends = {10.0, 1e5};
    analysis.scale = SweepScale::kLogarithmic;
    analysis.frequencies =
        SweepFrequencies({.from = 10.0, .to = 1e5, .points = 41, .scale = SweepScale::kLogarithmic}, analysis.ends);
    analysis.levels.assign(analysis.frequencies.size(), 0.0);
    const std::vector<std::string> lines =
        Listing(analysis, FrequencyView::kLevel,
                {Limit(1, LimitQuantity::kLevel, LimitBound::kMax, 1.0, 0.0, 1000.0),
                 Limit(2, LimitQuantity::kLevel, LimitBound::kMax, 1.0, 0.0, 5.0)});
    const std::string first_pen = "pen " + std::to_string(LimitColor(0).r) + " " + std::to_string(LimitColor(0).g) +
                                  " " + std::to_string(LimitColor(0).b);
    const auto pen = std::find(lines.begin(), lines.end(), first_pen);
    ASSERT_NE(pen, lines.end());
    ASSERT_GT(lines.end() - pen, 2);
    EXPECT_TRUE((pen + 1)->starts_with("move 80 ")) << *(pen + 1);
    EXPECT_TRUE((pen + 2)->starts_with("line 580 ")) << *(pen + 2);  // 1 kHz: two of four decades
    EXPECT_EQ(std::count(lines.begin(), lines.end(), first_pen), 1);
}

// What the view draws without limit lines comes first, unchanged; the limit
// lines follow.
TEST(LimitLines, AreDrawnAfterTheViewAsItIsWithoutThem) {
    const FrequencyAnalysis analysis = RisingLevel();
    const std::vector<std::string> without = Listing(analysis, FrequencyView::kLevel, {});
    const std::vector<std::string> with =
        Listing(analysis, FrequencyView::kLevel, {Limit(1, LimitQuantity::kLevel, LimitBound::kMax, 5.0, 0.0, 1000.0)});
    ASSERT_GT(with.size(), without.size());
    EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin()));
}

}  // namespace
}  // namespace vesk
