// The views of a frequency analysis, asserted on the recorded picture: the
// described level graph over the record's sweep, and otherwise the
// engineering frame with its labels, grid, title line and clipped curves.
#include "plot/frequency_views.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "picture_lines.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The plot areas: x 80..1079; one area y 56..760, two 56..380 and 436..760.
constexpr int kLeft = 80;
constexpr int kRight = 1079;
constexpr int kTop = 56;
constexpr int kBottom = 760;
constexpr int kUpperBottom = 380;
constexpr int kLowerTop = 436;
constexpr int kFrequencyLabelRow = kBottom + 7;

const std::string kMicro = "\xCE\xBC";
const std::string kEmDash = "\xE2\x80\x94";
const std::string kEllipsis = "\xE2\x80\xA6";

// An analysis filled by hand: `points` frequencies of the sweep, every
// quantity zero (the chain ones only for `chain`).
FrequencyAnalysis Analysis(double from, double to, int points, SweepScale scale) {
    FrequencyAnalysis a;
    a.ends = {from, to};
    a.scale = scale;
    a.frequencies = SweepFrequencies({.from = from, .to = to, .points = points, .scale = scale}, a.ends);
    const std::size_t n = a.frequencies.size();
    a.levels.assign(n, 0.0);
    a.chains.assign(n, ChainMatrix{});
    a.phase_deg.assign(n, 0.0);
    a.group_delay_s.assign(n, 0.0);
    a.input_impedance.assign(n, Complex{50.0, 0.0});
    return a;
}

FrequencyAnalysis LogAnalysis(int points = 2001) { return Analysis(10, 1e6, points, SweepScale::kLogarithmic); }

Picture Draw(const FrequencyAnalysis& analysis, FrequencyView view, std::optional<double> ymin = {},
             std::optional<double> ymax = {}) {
    const FrequencyViewOptions options{view, "file.txt", ymin, ymax};
    return RecordPicture([&](Canvas& c) { DrawFrequencyView(analysis, options, c); });
}

// One recorded operation with its coordinates.
struct Op {
    std::string kind;
    int x = 0;
    int y = 0;
    std::string text;
};

Op Parse(const std::string& line) {
    Op op;
    char kind[16] = {};
    std::sscanf(line.c_str(), "%15s %d %d", kind, &op.x, &op.y);
    op.kind = kind;
    if (const auto quote = line.find('"'); quote != std::string::npos) op.text = line.substr(quote + 1, line.size() - quote - 2);
    return op;
}

std::vector<Op> Ops(const std::vector<std::string>& lines) {
    std::vector<Op> ops;
    for (const std::string& line : lines) ops.push_back(Parse(line));
    return ops;
}

// The curves: everything after the last selection of the black pen.
std::vector<Op> CurveOps(const Picture& picture) {
    const auto lines = ListPicture(picture);
    const auto pen = std::find(lines.rbegin(), lines.rend(), "pen 0 0 0");
    return Ops({pen.base(), lines.end()});
}

// The frame and grid: everything before it.
std::vector<std::string> FrameLines(const Picture& picture) {
    const auto lines = ListPicture(picture);
    const auto pen = std::find(lines.rbegin(), lines.rend(), "pen 0 0 0");
    return {lines.begin(), pen.base() - 1};
}

// Texts on a row, "x text" each, left to right.
std::vector<std::string> TextsOnRow(const Picture& picture, int row) {
    std::vector<std::string> texts;
    for (const Op& op : Ops(FrameLines(picture))) {
        if (op.kind == "text" && op.y == row) texts.push_back(std::to_string(op.x) + ' ' + op.text);
    }
    return texts;
}

// Texts right-aligned left of the areas, "row text" each, top to bottom;
// the row is the label's grid row (the text sits 6 pixels above it).
std::vector<std::string> ValueLabels(const Picture& picture, int from_row, int to_row) {
    std::vector<std::pair<int, std::string>> rows;
    for (const Op& op : Ops(FrameLines(picture))) {
        const int row = op.y + 6;
        if (op.kind == "text" && op.x < kLeft && row >= from_row && row <= to_row) rows.emplace_back(row, op.text);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> labels;
    for (const auto& [row, text] : rows) labels.push_back(std::to_string(row) + ' ' + text);
    return labels;
}

// The texts alone.
std::vector<std::string> Texts(const std::vector<std::string>& labels) {
    std::vector<std::string> texts;
    for (const std::string& label : labels) texts.push_back(label.substr(label.find(' ') + 1));
    return texts;
}

// Columns of the vertical grid lines that span the area from `top`.
std::vector<int> VerticalGridColumns(const Picture& picture, int top, int bottom) {
    std::vector<int> columns;
    const auto ops = Ops(FrameLines(picture));
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
        if (ops[i].kind == "move" && ops[i + 1].kind == "line" && ops[i].y == top && ops[i + 1].y == bottom + 1 &&
            ops[i].x == ops[i + 1].x) {
            columns.push_back(ops[i].x);
        }
    }
    return columns;
}

// A centred label: its x is the column less half its estimated width.
std::string Centred(int column, const std::string& text, int chars) {
    return std::to_string(column - 7 * chars / 2) + ' ' + text;
}

TEST(FrequencyViews, LevelViewOverTheRecordSweepIsTheDescribedGraph) {
    auto record = testing::MakeRecord();
    record->f_min = 100;
    record->f_max = 10000;
    record->Y_max = 60;
    record->Y_memori = 10;
    record->elements[0] = {3, 0.0, 0.0, 1e-6};
    record->element_count = 1;
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = {}, .level_graph = true, .chain = false});
    ASSERT_FALSE(analysis.refused());
    ASSERT_TRUE(IsDescribedLevelGraph(analysis.value(), FrequencyView::kLevel));
    const Picture described = RecordPicture([&](Canvas& c) { DrawFrequencyCharacteristic(analysis.value(), c); });
    EXPECT_EQ(ListPicture(Draw(analysis.value(), FrequencyView::kLevel)), ListPicture(described));

    // Any other sweep of the same record is drawn in the engineering frame.
    FrequencySweep sweep;
    sweep.points = 1000;
    const auto other = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = sweep, .level_graph = true, .chain = false});
    ASSERT_FALSE(other.refused());
    EXPECT_FALSE(IsDescribedLevelGraph(other.value(), FrequencyView::kLevel));
    EXPECT_THAT(ListPicture(Draw(other.value(), FrequencyView::kLevel)), Contains("text 80 32 \"level [dB]\""));
}

TEST(FrequencyViews, OnlyTheLevelViewOverTheRecordSweepIsTheDescribedGraph) {
    FrequencyAnalysis record_sweep = Analysis(100, 10000, 1001, SweepScale::kLinear);
    record_sweep.record_sweep = true;
    const FrequencyAnalysis other = Analysis(100, 10000, 1001, SweepScale::kLinear);
    const struct {
        FrequencyView view;
        bool needs_chain;
        bool described_over_record_sweep;
    } cases[] = {
        {FrequencyView::kLevel, false, true},
        {FrequencyView::kBode, true, false},
        {FrequencyView::kDelay, true, false},
        {FrequencyView::kImpedance, true, false},
        {FrequencyView::kReturnLoss, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewNeedsChain(c.view), c.needs_chain) << static_cast<int>(c.view);
        EXPECT_EQ(IsDescribedLevelGraph(record_sweep, c.view), c.described_over_record_sweep);
        EXPECT_FALSE(IsDescribedLevelGraph(other, c.view));
    }
}

struct FrameCase {
    const char* name;
    FrequencyView view;
    std::vector<std::string> expected;  // lines the frame holds, in this order
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class EngineeringFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(EngineeringFrame, FramesItsAreasAndNamesItsAxes) {
    const Picture picture = Draw(LogAnalysis(), GetParam().view);
    EXPECT_EQ(picture.width, 1100);
    EXPECT_EQ(picture.height, 830);
    const auto lines = FrameLines(picture);
    const std::vector<std::string> opening = {
        "pen 255 255 255", "brush 255 255 255", "rectangle 0 0 1100 830",
        "pen 192 192 192", "text-color 0 0 0",  "bk-color 255 255 255",
        "pen 0 0 0",
    };
    ASSERT_GT(lines.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), opening);
    auto at = lines.begin();
    for (const std::string& line : GetParam().expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << line;
    }
}

const std::string kTitle = "text 80 8 \"file.txt " + kEmDash + " log 10 Hz " + kEllipsis + " 1 MHz, 2001 points\"";
const std::string kFrequencyTitle = "text 530 790 \"frequency [Hz]\"";

INSTANTIATE_TEST_SUITE_P(
    Views, EngineeringFrame,
    ::testing::Values(
        FrameCase{"Level", FrequencyView::kLevel,
                  {"rectangle 79 55 1081 762", "pen 192 192 192", kTitle, "text 80 32 \"level [dB]\"",
                   kFrequencyTitle}},
        FrameCase{"Bode", FrequencyView::kBode,
                  {"rectangle 79 55 1081 382", "rectangle 79 435 1081 762", "pen 192 192 192", kTitle,
                   "text 80 32 \"gain [dB]\"", "text 80 412 \"phase [\xC2\xB0]\"", kFrequencyTitle}},
        FrameCase{"Delay", FrequencyView::kDelay,
                  {"rectangle 79 55 1081 762", "pen 192 192 192", kTitle, "text 80 32 \"group delay [s]\"",
                   kFrequencyTitle}},
        FrameCase{"Impedance", FrequencyView::kImpedance,
                  {"rectangle 79 55 1081 382", "rectangle 79 435 1081 762", "pen 192 192 192", kTitle,
                   "text 80 32 \"|Zin| [\xCE\xA9]\"", "text 80 412 \"phase [\xC2\xB0]\"", kFrequencyTitle}},
        FrameCase{"ReturnLoss", FrequencyView::kReturnLoss,
                  {"rectangle 79 55 1081 382", "rectangle 79 435 1081 762", "pen 192 192 192", kTitle,
                   "text 80 32 \"return loss [dB]\"", "text 80 412 \"VSWR\"", kFrequencyTitle}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FrequencyViews, TitleLineNamesTheFileAndTheSweep) {
    const struct {
        FrequencyAnalysis analysis;
        std::string file;
        std::string title;
    } cases[] = {
        {Analysis(2500, 20, 7, SweepScale::kLinear), "lc.txt",
         "lc.txt " + kEmDash + " lin 2.5 kHz " + kEllipsis + " 20 Hz, 7 points"},
        {Analysis(0.1, 1.5e9, 2, SweepScale::kLogarithmic), "",
         "log 100 mHz " + kEllipsis + " 1.5 GHz, 2 points"},
    };
    for (const auto& c : cases) {
        const FrequencyViewOptions options{FrequencyView::kLevel, c.file, {}, {}};
        const Picture picture = RecordPicture([&](Canvas& canvas) { DrawFrequencyView(c.analysis, options, canvas); });
        EXPECT_THAT(ListPicture(picture), Contains("text 80 8 \"" + c.title + '"'));
    }
}

// 10 Hz to 1 MHz over columns 80..1079: a decade every 199.8 pixels.
TEST(FrequencyViews, LogarithmicFrequencyAxisHasALabelledLineAtEachDecade) {
    for (const FrequencyView view : {FrequencyView::kLevel, FrequencyView::kBode}) {
        const Picture picture = Draw(LogAnalysis(), view);
        EXPECT_THAT(TextsOnRow(picture, kFrequencyLabelRow),
                    ElementsAreArray({Centred(80, "10", 2), Centred(280, "100", 3), Centred(480, "1k", 2),
                                      Centred(679, "10k", 3), Centred(879, "100k", 4), Centred(1079, "1M", 2)}));
        // Per decade its line and the lines at 2..9 times it, in every area.
        std::vector<int> expected;
        for (int decade = 0; decade < 5; ++decade) {
            for (int m = 1; m <= 9; ++m) {
                expected.push_back(static_cast<int>(std::floor(80 + (decade + std::log10(m)) * 199.8 + 0.5)));
            }
        }
        expected.push_back(1079);
        EXPECT_THAT(VerticalGridColumns(picture, kTop, view == FrequencyView::kBode ? kUpperBottom : kBottom),
                    ElementsAreArray(expected));
        if (view == FrequencyView::kBode) {
            EXPECT_THAT(VerticalGridColumns(picture, kLowerTop, kBottom), ElementsAreArray(expected));
        }
    }
}

TEST(FrequencyViews, LinearFrequencyAxisTakesOneTwoFiveSteps) {
    const struct {
        double from;
        double to;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 1000, {Centred(80, "0", 1), Centred(180, "100", 3), Centred(280, "200", 3), Centred(380, "300", 3),
                   Centred(480, "400", 3), Centred(580, "500", 3), Centred(679, "600", 3), Centred(779, "700", 3),
                   Centred(879, "800", 3), Centred(979, "900", 3), Centred(1079, "1k", 2)}},
        {1e6, 3.5e6, {Centred(80, "1M", 2), Centred(280, "1.5M", 4), Centred(480, "2M", 2),
                      Centred(679, "2.5M", 4), Centred(879, "3M", 2), Centred(1079, "3.5M", 4)}},
        {0.1, 0.5, {Centred(80, "100m", 4), Centred(205, "150m", 4), Centred(330, "200m", 4),
                    Centred(455, "250m", 4), Centred(580, "300m", 4), Centred(704, "350m", 4),
                    Centred(829, "400m", 4), Centred(954, "450m", 4), Centred(1079, "500m", 4)}},
    };
    for (const auto& c : cases) {
        const Picture picture = Draw(Analysis(c.from, c.to, 101, SweepScale::kLinear), FrequencyView::kDelay);
        EXPECT_THAT(TextsOnRow(picture, kFrequencyLabelRow), ElementsAreArray(c.labels)) << c.from << " " << c.to;
    }
}

// A downward sweep keeps the axis increasing to the right; its curve starts
// at the right end.
TEST(FrequencyViews, DownwardSweepKeepsTheAxisIncreasingToTheRight) {
    FrequencyAnalysis up = Analysis(10, 1e6, 2001, SweepScale::kLogarithmic);
    FrequencyAnalysis down = Analysis(1e6, 10, 2001, SweepScale::kLogarithmic);
    for (std::size_t b = 0; b < up.levels.size(); ++b) {
        up.levels[b] = std::log10(up.frequencies[b]);
        down.levels[b] = std::log10(down.frequencies[b]);
    }
    const Picture up_picture = Draw(up, FrequencyView::kLevel);
    const Picture down_picture = Draw(down, FrequencyView::kLevel);
    EXPECT_EQ(TextsOnRow(down_picture, kFrequencyLabelRow), TextsOnRow(up_picture, kFrequencyLabelRow));
    EXPECT_EQ(VerticalGridColumns(down_picture, kTop, kBottom), VerticalGridColumns(up_picture, kTop, kBottom));
    const auto up_curve = CurveOps(up_picture);
    const auto down_curve = CurveOps(down_picture);
    ASSERT_FALSE(up_curve.empty());
    ASSERT_FALSE(down_curve.empty());
    EXPECT_EQ(up_curve.front().x, kLeft);
    EXPECT_EQ(down_curve.front().x, kRight);
    // The same line, walked the other way.
    EXPECT_EQ(down_curve.front().y, up_curve[up_curve.size() - 2].y);
}

// The labels of ticks from `low` to `high` by `step` on an area of rows
// `top`..`bottom`, "row text" from top to bottom.
std::vector<std::string> TickLabels(int low, int high, int step, double axis_low, double axis_high, int top,
                                    int bottom, bool downward) {
    std::vector<std::string> labels;
    for (int v = low; v <= high; v += step) {
        const double f = (v - axis_low) / (axis_high - axis_low) * (bottom - top);
        const int row = static_cast<int>(std::floor((downward ? top + f : bottom - f) + 0.5));
        labels.push_back(std::to_string(row) + ' ' + std::to_string(v));
    }
    if (!downward) std::reverse(labels.begin(), labels.end());
    return labels;
}

TEST(FrequencyViews, ValueAxesScaleToTheFiniteValues) {
    // A level rising from 0 to 60 dB: the axis -3..63 dB, growing downward
    // like the level graph, labelled every 10 dB.
    FrequencyAnalysis level = LogAnalysis();
    for (std::size_t b = 0; b < level.levels.size(); ++b) level.levels[b] = 60.0 * b / (level.levels.size() - 1);
    level.levels[7] = kNaN;
    level.levels[8] = kInf;
    EXPECT_THAT(ValueLabels(Draw(level, FrequencyView::kLevel), kTop, kBottom),
                ElementsAreArray(TickLabels(0, 60, 10, -3, 63, kTop, kBottom, true)));
    // The same levels in the Bode view: the gain -63..3 dB grows upward.
    EXPECT_THAT(ValueLabels(Draw(level, FrequencyView::kBode), kTop, kUpperBottom),
                ElementsAreArray(TickLabels(-60, 0, 10, -63, 3, kTop, kUpperBottom, false)));
}

struct LabelCase {
    const char* name;
    FrequencyView view;
    std::vector<double> values;  // repeated along the sweep
    std::vector<std::string> labels;  // top to bottom, of the top area
    std::vector<std::string> lower_labels;  // of the lower area
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ValueAxisLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ValueAxisLabels, AreTheTicksOfTheValues) {
    const LabelCase& c = GetParam();
    FrequencyAnalysis a = LogAnalysis(1001);
    for (std::size_t b = 0; b < a.frequencies.size(); ++b) {
        const double v = c.values[b % c.values.size()];
        a.levels[b] = -v;
        a.phase_deg[b] = v;
        a.group_delay_s[b] = v;
        a.input_impedance[b] = {v, v};
    }
    const Picture picture = Draw(a, c.view);
    const bool two = c.view == FrequencyView::kBode || c.view == FrequencyView::kImpedance;
    EXPECT_THAT(Texts(ValueLabels(picture, kTop, two ? kUpperBottom : kBottom)), ElementsAreArray(c.labels));
    if (two) {
        EXPECT_THAT(Texts(ValueLabels(picture, kLowerTop, kBottom)), ElementsAreArray(c.lower_labels));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ValueAxisLabels,
    ::testing::Values(
        // gain 0.5..2 dB: steps of 0.2 with one decimal; phase of the same
        // numbers in degrees: the axis is widened to 90 degrees
        LabelCase{"BodeFractionalDecibels", FrequencyView::kBode, {0.5, 2}, {"2.0", "1.8", "1.6", "1.4", "1.2", "1.0", "0.8", "0.6"},
                  {"45", "0"}},
        LabelCase{"BodeUnwrappedPhase", FrequencyView::kBode, {0, -450},
                  {"0", "-50", "-100", "-150", "-200", "-250", "-300", "-350", "-400", "-450"},
                  {"0", "-90", "-180", "-270", "-360", "-450"}},
        LabelCase{"DelayInMicroseconds", FrequencyView::kDelay, {0, 8.2e-4},
                  {"800" + kMicro, "700" + kMicro, "600" + kMicro, "500" + kMicro, "400" + kMicro, "300" + kMicro,
                   "200" + kMicro, "100" + kMicro, "0"},
                  {}},
        LabelCase{"DelayNegativeNanoseconds", FrequencyView::kDelay, {-2e-9, 3e-9},
                  {"3n", "2n", "1n", "0", "-1n", "-2n"},
                  {}},
        // |Zin| = |v + jv| = v * sqrt(2) from 70.7 to 1414 ohms: decades
        // 10 to 10k; its phase 45 degrees everywhere, for positive v
        LabelCase{"ImpedanceDecades", FrequencyView::kImpedance, {50, 1000}, {"10k", "1k", "100", "10"},
                  {"90", "45", "0"}},
        LabelCase{"NothingFinite", FrequencyView::kBode, {kNaN},
                  {"1.0", "0.8", "0.6", "0.4", "0.2", "0.0", "-0.2", "-0.4", "-0.6", "-0.8", "-1.0"},
                  {"180", "135", "90", "45", "0", "-45", "-90", "-135", "-180"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FrequencyViews, OptionsFixTheTopAreasRangeOnly) {
    FrequencyAnalysis a = LogAnalysis();
    for (std::size_t b = 0; b < a.levels.size(); ++b) a.phase_deg[b] = -static_cast<double>(b) / 10;
    const Picture picture = Draw(a, FrequencyView::kBode, -20.0, 20.0);
    EXPECT_THAT(ValueLabels(picture, kTop, kUpperBottom),
                ElementsAreArray(TickLabels(-20, 20, 5, -20, 20, kTop, kUpperBottom, false)));
    // The phase area still follows its values, 0 to -200 degrees.
    EXPECT_THAT(ValueLabels(picture, kLowerTop, kBottom), Contains(::testing::EndsWith(" -180")));
}

// Everything a curve draws lies inside its area, however far its values
// leave it.
TEST(FrequencyViews, CurvesStayInsideTheirAreas) {
    FrequencyAnalysis a = LogAnalysis();
    for (std::size_t b = 0; b < a.levels.size(); ++b) {
        a.levels[b] = 100 * std::sin(b * 0.01);
        a.phase_deg[b] = 1e6 * std::cos(b * 0.003);
    }
    const Picture picture = Draw(a, FrequencyView::kBode, -10.0, 10.0);
    const auto curve = CurveOps(picture);
    int moves = 0;
    int upper = 0;
    int lower = 0;
    for (const Op& op : curve) {
        ASSERT_TRUE(op.kind == "move" || op.kind == "line") << op.kind;
        ASSERT_GE(op.x, kLeft);
        ASSERT_LE(op.x, kRight);
        const bool in_upper = op.y >= kTop && op.y <= kUpperBottom;
        const bool in_lower = op.y >= kLowerTop && op.y <= kBottom;
        ASSERT_TRUE(in_upper || in_lower) << op.x << ", " << op.y;
        upper += in_upper ? 1 : 0;
        lower += in_lower ? 1 : 0;
        moves += op.kind == "move" ? 1 : 0;
    }
    EXPECT_GT(moves, 4);  // the gain leaves -10..10 dB again and again
    EXPECT_GT(upper, 100);
    EXPECT_GT(lower, 100);
}

// Eleven points, one every 99.9 columns: NaN breaks the curve, each piece
// ends by lighting its last point, and infinities lie on the area's edge
// (the level grows downward: +infinity at the bottom).
TEST(FrequencyViews, NotANumberBreaksTheCurveAndInfinitiesLieOnTheEdge) {
    FrequencyAnalysis a = Analysis(0, 10, 11, SweepScale::kLinear);
    a.levels = {0, 0, 0, kNaN, 0, kInf, 0, -kInf, 0, kNaN, 10};
    const auto curve = CurveOps(Draw(a, FrequencyView::kLevel));
    // The range is -0.5..10.5 dB over rows 56..760: 0 dB at row 88, 10 dB at 728.
    std::vector<std::string> listed;
    for (const Op& op : curve) listed.push_back(op.kind + ' ' + std::to_string(op.x) + ' ' + std::to_string(op.y));
    EXPECT_THAT(listed, ElementsAreArray({"move 80 88", "line 180 88", "line 280 88", "line 281 88",  // to the break
                                          "move 480 88", "line 580 760", "line 679 88", "line 779 56",
                                          "line 879 88", "line 880 88",  // infinities on the edges
                                          "move 1079 728", "line 1078 728"}));  // a point alone, lit
}

TEST(FrequencyViews, AllValuesNotANumberDrawNoCurve) {
    FrequencyAnalysis a = LogAnalysis();
    std::fill(a.group_delay_s.begin(), a.group_delay_s.end(), kNaN);
    EXPECT_TRUE(CurveOps(Draw(a, FrequencyView::kDelay)).empty());
}

// 100001 points on 1000 columns come down to at most four points a column.
TEST(FrequencyViews, LongSweepsAreThinnedToAFewPointsAColumn) {
    FrequencyAnalysis a = LogAnalysis(100001);
    for (std::size_t b = 0; b < a.levels.size(); ++b) {
        a.levels[b] = 40 * std::sin(b * 0.37);
        a.phase_deg[b] = -0.01 * b;
    }
    const auto curve = CurveOps(Draw(a, FrequencyView::kBode));
    EXPECT_LE(curve.size(), 2 * 4 * 1000u + 2);
    EXPECT_GT(curve.size(), 2 * 1000u);
}

// The value labels of the top panel's axis (left of the area, above the
// frequency labels), as numbers.
std::vector<double> TopValueLabels(const Picture& picture) {
    std::vector<double> labels;
    for (const std::string& line : ListPicture(picture)) {
        int x = 0;
        int y = 0;
        double value = 0.0;
        if (std::sscanf(line.c_str(), "text %d %d \"%lf\"", &x, &y, &value) == 3 && x < 80 && y > 30 && y < 760) {
            labels.push_back(value);
        }
    }
    return labels;
}

// A response flat to a ten-thousandth of a dB spans the least span asked
// for, not the whole panel; without it the axis follows the values.
TEST(FrequencyViews, AFlatLevelKeepsTheLeastSpanAskedFor) {
    FrequencyAnalysis analysis;
    analysis.ends = {1.0, 3.0};
    analysis.frequencies = {1.0, 2.0, 3.0};
    analysis.levels = {3.0, 3.0001, 3.0002};
    const auto span_of = [&](double min_level_span) {
        FrequencyViewOptions options;
        options.min_level_span = min_level_span;
        const std::vector<double> labels =
            TopValueLabels(RecordPicture([&](Canvas& canvas) { DrawFrequencyView(analysis, options, canvas); }));
        EXPECT_GE(labels.size(), 2u);
        return labels.empty() ? 0.0 : *std::max_element(labels.begin(), labels.end()) -
                                          *std::min_element(labels.begin(), labels.end());
    };
    EXPECT_LT(span_of(0.0), 0.01);
    EXPECT_GE(span_of(1.0), 0.5);
    EXPECT_LE(span_of(1.0), 1.0);
}

}  // namespace
}  // namespace vesk
