// Files compared in one frequency view, asserted on the recorded picture:
// the engineering frame always, one value axis over every file's values,
// each file's curves in its own colour, and the legend naming the files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "plot/frequency_views.h"
#include "plot/legend.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The linear sweep 100 Hz .. 10 kHz of 1001 points at one constant level.
FrequencyAnalysis FlatLevel(double level_db, bool record_sweep) {
    FrequencyAnalysis a;
    a.ends = {100.0, 10000.0};
    a.scale = SweepScale::kLinear;
    a.record_sweep = record_sweep;
    a.frequencies = SweepFrequencies({.from = 100.0, .to = 10000.0, .points = 1001, .scale = a.scale}, a.ends);
    a.levels.assign(a.frequencies.size(), level_db);
    return a;
}

std::string PenLine(Color c) {
    return "pen " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

using Lines = std::vector<std::string>;

// The rows that the moves and lines after `pen_line`, up to the next pen,
// reach.
std::vector<int> CurveRows(Lines::const_iterator pen_line, Lines::const_iterator end) {
    std::vector<int> rows;
    for (auto at = pen_line + 1; at != end && !at->starts_with("pen "); ++at) {
        if (at->starts_with("line ") || at->starts_with("move ")) rows.push_back(std::stoi(at->substr(at->rfind(' ') + 1)));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<std::string> DrawCompared(const FrequencyAnalysis& first, FrequencyView view,
                                      const std::vector<ComparedAnalysis>& others) {
    const FrequencyViewOptions options{view, "first.txt", {}, {}};
    return ListPicture(RecordPicture([&](Canvas& c) { DrawFrequencyView(first, options, c, others); }));
}

TEST(FrequencyComparison, DrawsEachFilesCurveInItsColourOnOneAxis) {
    const FrequencyAnalysis first = FlatLevel(0.0, true);
    const FrequencyAnalysis second = FlatLevel(40.0, false);
    const auto lines = DrawCompared(first, FrequencyView::kLevel, {{&second, "second.txt"}});

    // Not the described level graph, though the first file's sweep is its own.
    EXPECT_THAT(lines, Contains("text 80 32 \"level [dB]\""));
    // The level axis grows downward over both files' values: 0 dB near the
    // top of the area (y 56..760), 40 dB near its bottom, each curve flat.
    // The first file's curve follows the last black pen before the second's colour.
    const auto second_pen = std::find(lines.begin(), lines.end(), PenLine(kCurveColors[1]));
    ASSERT_NE(second_pen, lines.end());
    const auto first_pen = std::find(std::make_reverse_iterator(second_pen), lines.rend(), PenLine(kCurveColors[0]));
    ASSERT_NE(first_pen, lines.rend());
    const std::vector<int> first_rows = CurveRows(std::prev(first_pen.base()), lines.end());
    const std::vector<int> second_rows = CurveRows(second_pen, lines.end());
    ASSERT_EQ(first_rows.size(), 1u);
    ASSERT_EQ(second_rows.size(), 1u);
    EXPECT_NEAR(first_rows[0], 56 + 704 * 0.05 / 1.1, 1.0);
    EXPECT_NEAR(second_rows[0], 56 + 704 * 1.05 / 1.1, 1.0);
}

TEST(FrequencyComparison, TheLegendNamesEveryFileBesideALineInItsColour) {
    const FrequencyAnalysis first = FlatLevel(0.0, false);
    std::vector<FrequencyAnalysis> others(8, FlatLevel(3.0, false));
    std::vector<ComparedAnalysis> compared;
    for (std::size_t k = 0; k < others.size(); ++k) compared.push_back({&others[k], "other" + std::to_string(k) + ".txt"});
    const auto lines = DrawCompared(first, FrequencyView::kBode, compared);

    // Each further file's curves in its colour, before the legend's line in it.
    for (std::size_t k = 1; k <= others.size(); ++k) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), PenLine(kCurveColors[k])), 2) << k;
    }
    // After the curves: the box, then per file its colour, its line and its name.
    const auto box = std::find(lines.rbegin(), lines.rend(), "brush 255 255 255");
    ASSERT_NE(box, lines.rend());
    std::vector<std::string> legend(std::prev(box.base()), lines.end());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        if (!legend[i].starts_with("text ")) continue;
        names.push_back(legend[i].substr(legend[i].find('"')));
        ASSERT_GE(i, 5u);
        EXPECT_EQ(legend[i - 5], PenLine(kCurveColors[names.size() - 1])) << legend[i];
    }
    std::vector<std::string> expected{"\"first.txt\""};
    for (std::size_t k = 0; k < others.size(); ++k) expected.push_back("\"other" + std::to_string(k) + ".txt\"");
    EXPECT_EQ(names, expected);
}

TEST(FrequencyComparison, WithoutOtherFilesThereIsNoLegend) {
    const FrequencyAnalysis first = FlatLevel(0.0, false);
    const auto lines = DrawCompared(first, FrequencyView::kLevel, {});
    EXPECT_THAT(lines, Not(Contains("text 80 32 \"first.txt\"")));
    EXPECT_THAT(lines, Not(Contains(PenLine(kCurveColors[1]))));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "brush 255 255 255"), 1) << "the clearing of the surface only";
}

}  // namespace
}  // namespace vesk
