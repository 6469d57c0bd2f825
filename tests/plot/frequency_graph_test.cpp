/*
 * Checks the frequency graph drawn from a circuit record, by reading the recorded picture as text
 * lines. Each test builds a record with `SweepRecord` or `MakeRecord`, draws it through `Draw`,
 * and compares slices of the lines with expected sequences: the opening frame and vertical grid,
 * the caption, the horizontal grid and its labels, and the curve. A drawing carries both a picture
 * and an optional refusal. Bad settings give a refusal and an empty picture, and the element types
 * are checked before the axis.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "circuit/circuit_reader.h"
#include "circuit/refusal.h"
#include "network/element_type.h"
#include "analysed_graphs.h"
#include "picture_lines.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"
#include "records.h"

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::AddElement;
using testing::CurvePart;
using testing::GridPart;
using testing::HorizontalGridRows;
using testing::MakeRecord;
using testing::ScaleLabels;

// Non-finite inputs used both as vertical-axis settings and as element values.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Drawing = testing::AnalysedGraph;

// Every test draws through this, so `refusal` and `picture` always come from the same call.
Drawing Draw(const CircuitDescription& record) { return testing::FrequencyGraph(record); }

// The settings of a plain sweep over an empty ladder (A = 1 everywhere).
std::unique_ptr<CircuitDescription> SweepRecord(double y_max, double y_memori) {
    auto record = MakeRecord();
    record->f_min = 100;
    record->f_max = 10000;
    record->Y_max = y_max;
    record->Y_memori = y_memori;
    return record;
}

// Every point of the curve, start included, at row y.
std::vector<std::string> FlatCurve(int y) {
    // One move and then 1001 lines at x 50..1050, one for each sweep point b = 0..1000, so a full
    // curve holds 1002 lines.
    std::vector<std::string> lines{"move 50 " + std::to_string(y)};
    for (int b = 0; b <= 1000; ++b) lines.push_back("line " + std::to_string(50 + b) + ' ' + std::to_string(y));
    return lines;
}

TEST(FrequencyGraph, OpensTheFrameThenDrawsTheAxisAndTheCaption) {
    const Drawing drawing = Draw(*SweepRecord(100, 10));
    ASSERT_FALSE(drawing.refusal);
    // The surface is cleared in white over 1100 by 830 and the grey grid pen is selected. Then
    // eleven vertical lines are drawn at x = 50 + 100i, each with its label 10 columns to the left
    // on row 770.
    std::vector<std::string> expected = {
        "pen 255 255 255", "brush 255 255 255", "rectangle 0 0 1100 830",
        "pen 192 192 192", "text-color 0 0 0",  "bk-color 255 255 255",
    };
    const char* const labels[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    for (int i = 0; i <= 10; ++i) {
        const std::string x = std::to_string(50 + 100 * i);
        expected.push_back("move " + x + " 50");
        expected.push_back("line " + x + " 750");
        expected.push_back("text " + std::to_string(40 + 100 * i) + " 770 \"" + labels[i] + '"');
    }
    // The literal is split in two because a hex escape goes on over every hex digit after it, and
    // the following "1" would otherwise join the escape.
    expected.push_back("text 460 790 \"100.000000[Hz]\xEF\xBD\x9E" "10000.000000[Hz]\"");
    const auto lines = ListPicture(drawing.picture);
    // Guarantees the slice taken below stays inside the recorded lines.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
    EXPECT_EQ(drawing.picture.width, 1100);
    EXPECT_EQ(drawing.picture.height, 830);
}

TEST(FrequencyGraph, CaptionPrintsFminFirstWithSixDecimals) {
    auto record = SweepRecord(100, 10);
    // A sweep whose start is above its end is still drawn, and the caption keeps the two values in
    // the order given.
    record->f_min = 20000.5;
    record->f_max = 0.1;
    const auto lines = ListPicture(Draw(*record).picture);
    EXPECT_THAT(lines, ::testing::Contains("text 460 790 \"20000.500000[Hz]\xEF\xBD\x9E" "0.100000[Hz]\""));
}

struct GridCase {
    const char* name;
    double y_max;
    double y_memori;
    std::vector<int> rows;            // the loop's lines, then the closing line at 750
    std::vector<std::string> labels;  // "row \"text\"" of each
};

// Each label's text sits 6 rows above its grid row, so row 50 expects "44 \"0.0\"".
std::vector<std::string> LabelsAt(const std::vector<int>& rows, const std::vector<std::string>& texts) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        labels.push_back(std::to_string(rows[i] - 6) + " \"" + texts[i] + '"');
    }
    return labels;
}

TEST(FrequencyGraph, HorizontalGridStopsBeforeTheBottomLineWhichIsAlwaysDrawn) {
    // Row k is 50 + trunc(k * step * 700 / y_max + 0.5), and the loop runs only while k * step <
    // y_max. For 60 and 10, 116.67 + 0.5 truncates to 167 and k = 6 reaches 700 exactly, so 750
    // appears once, as the closing line. For -100 and -25 the scale is -7, which gives the same
    // rows as 100 and 25, and k = 0 prints as "-0.0".
    const std::vector<GridCase> cases = {
        {"every 10 dB of 100", 100, 10,
         {50, 120, 190, 260, 330, 400, 470, 540, 610, 680, 750},
         {"0.0", "10.0", "20.0", "30.0", "40.0", "50.0", "60.0", "70.0", "80.0", "90.0", "100.0"}},
        {"every 30 dB of 100", 100, 30, {50, 260, 470, 680, 750}, {"0.0", "30.0", "60.0", "90.0", "100.0"}},
        {"every 7 dB of 50: the last loop line 14 pixels above the bottom", 50, 7,
         {50, 148, 246, 344, 442, 540, 638, 736, 750},
         {"0.0", "7.0", "14.0", "21.0", "28.0", "35.0", "42.0", "49.0", "50.0"}},
        {"every 10 dB of 60 (the shipped example)", 60, 10,
         {50, 167, 283, 400, 517, 633, 750}, {"0.0", "10.0", "20.0", "30.0", "40.0", "50.0", "60.0"}},
        {"a step larger than the range: top and bottom only", 100, 1e300, {50, 750}, {"0.0", "100.0"}},
        {"both negative: same rows, negative labels", -100, -25,
         {50, 225, 400, 575, 750}, {"-0.0", "-25.0", "-50.0", "-75.0", "-100.0"}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = Draw(*SweepRecord(c.y_max, c.y_memori));
        ASSERT_FALSE(drawing.refusal);
        const auto grid = GridPart(drawing.picture);
        EXPECT_THAT(HorizontalGridRows(grid), ElementsAreArray(c.rows));
        EXPECT_THAT(ScaleLabels(grid), ElementsAreArray(LabelsAt(c.rows, c.labels)));
    }
}

TEST(FrequencyGraph, ThousandGridStepsAreTheMost) {
    const Drawing drawing = Draw(*SweepRecord(1000, 1));
    ASSERT_FALSE(drawing.refusal);
    const auto rows = HorizontalGridRows(GridPart(drawing.picture));
    // Steps k = 0..999 make 1000 loop lines, plus the closing line.
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[1], 51);      // trunc(0.7 + 0.5)
    EXPECT_EQ(rows[999], 749);   // k = 999 is the last below 700
    EXPECT_EQ(rows[1000], 750);  // closing line

    // With 1000.5 the loop would need one step past the thousand, so it is refused, and the
    // refusal holds both settings.
    EXPECT_EQ(Draw(*SweepRecord(1000.5, 1)).refusal, Refusal{(refused::BadVerticalAxis{1000.5, 1})});
}

TEST(FrequencyGraph, RefusesVerticalAxisSettingsWithoutAnEndingGrid) {
    const struct {
        double y_max;
        double y_memori;
    } cases[] = {
        {0, 10},  {100, 0},  {0, 0},      {100, -10},  {-100, 10},        {kInf, 10},
        {100, kInf}, {kNaN, 10}, {100, kNaN}, {1, 1e-300}, {100, 0.0999},
    };
    for (const auto& c : cases) {
        const Drawing drawing = Draw(*SweepRecord(c.y_max, c.y_memori));
        ASSERT_TRUE(drawing.refusal) << c.y_max << ", " << c.y_memori;
        EXPECT_TRUE(std::holds_alternative<refused::BadVerticalAxis>(*drawing.refusal)) << c.y_max << ", " << c.y_memori;
        EXPECT_TRUE(drawing.picture.empty()) << c.y_max << ", " << c.y_memori;
    }
}

TEST(FrequencyGraph, RefusesABadElementTypeBeforeDrawingAnything) {
    // Zero axis settings alone would be refused, so a type refusal shows the type check runs
    // first. The refusal names element index 1 and type 9.
    auto record = SweepRecord(0, 0);  // the type is checked first
    AddElement(*record, SeriesResistor, 50);
    AddElement(*record, 9, 50);
    const Drawing drawing = Draw(*record);
    EXPECT_EQ(drawing.refusal, Refusal{(refused::BadElementType{1, 9})});
    EXPECT_TRUE(drawing.picture.empty());
}

TEST(FrequencyGraph, TwoFiftyOhmResistorsGiveAFlatCurveAtSixDecibels) {
    auto record = SweepRecord(70, 10);
    AddElement(*record, SeriesResistor, 50);
    AddElement(*record, ShuntResistor, 50);
    // A = 2 gives 6.0206 dB. With Y_max 70 the scale is 10, so trunc(60.206 + 0.5) + 50 = 110.
    EXPECT_EQ(CurvePart(Draw(*record).picture), FlatCurve(110));
}

// With an empty ladder the level is -gain_hosei everywhere; Y_max 100 gives
// s = 7 and the row trunc(v * 7 + 0.5) + 50, truncated toward zero.
TEST(FrequencyGraph, RowsAreTruncatedTowardZero) {
    const struct {
        double level_times_scale;
        int row;
    } cases[] = {
        {0.0, 50}, {-1.2, 50}, {-1.6, 49}, {0.4, 50}, {0.6, 51}, {700.0, 750}, {-35.0, 16},
    };
    for (const auto& c : cases) {
        auto record = SweepRecord(100, 10);
        // The level is -gain_hosei, so the level times 7 equals the case value. For -1.6,
        // trunc(-1.1) = -1 gives row 49, while for -1.2, trunc(-0.7) = 0 keeps row 50.
        record->gain_hosei = -c.level_times_scale / 7.0;
        EXPECT_EQ(CurvePart(Draw(*record).picture), FlatCurve(c.row)) << c.level_times_scale;
    }
}

TEST(FrequencyGraph, LevelsWithoutARowLeaveOrBreakTheCurve) {
    const struct {
        const char* name;
        double series;
        double shunt;
        std::vector<std::string> curve;
    } cases[] = {
        {"|A| = 0: minus infinity, drawn at the top limit", 50, -50, FlatCurve(-32767)},
        {"|A| infinite: drawn at the bottom limit", 1e300, 1e-300, FlatCurve(32767)},
        {"a finite level beyond the limit (6000 dB)", 1e300, 1, FlatCurve(32767)},
        {"not a number everywhere: no curve at all", kNaN, 50, {}},
    };
    for (const auto& c : cases) {
        auto record = SweepRecord(100, 10);
        AddElement(*record, SeriesResistor, c.series);
        AddElement(*record, ShuntResistor, c.shunt);
        EXPECT_EQ(CurvePart(Draw(*record).picture), c.curve) << c.name;
    }
}

TEST(FrequencyGraph, EqualSweepEndsGiveAFlatCurve) {
    auto record = SweepRecord(60, 10);
    // With both ends equal, every point has the same frequency, so every line must repeat the
    // first row.
    record->f_min = record->f_max = 5000;
    AddElement(*record, SeriesInductor, 0);
    record->elements[0].L1 = 0.001;
    AddElement(*record, ShuntCapacitor, 0);
    record->elements[1].C1 = 1e-6;
    const auto curve = CurvePart(Draw(*record).picture);
    ASSERT_EQ(curve.size(), 1002u);
    // The row is taken from the move line's last field, with its leading space, so it can be
    // appended directly.
    const std::string row = curve[0].substr(curve[0].rfind(' '));
    for (int b = 0; b <= 1000; ++b) EXPECT_EQ(curve[b + 1], "line " + std::to_string(50 + b) + row);
}

// The shipped example: an L-C low-pass with the output open, whose A is
// 1 - w^2 L C. The rows are compared with that closed form, within a pixel
// for the rounding, away from the resonance near 5033 Hz. Below it the level
// is slightly negative and truncation toward zero keeps it on y = 50.
TEST(FrequencyGraph, ShippedExampleFollowsTheClosedForm) {
    auto record = MakeRecord();
    ASSERT_TRUE(ReadCircuitFile(VESK_SOURCE_DIR "/examples/two_section_lowpass.txt", *record).ok());
    const Drawing drawing = Draw(*record);
    ASSERT_FALSE(drawing.refusal);
    const auto lines = ListPicture(drawing.picture);
    EXPECT_THAT(lines, ::testing::Contains("text 460 790 \"10.000000[Hz]\xEF\xBD\x9E" "20000.000000[Hz]\""));
    // These are the rows of the 60 dB range with a 10 dB step, as in the grid case.
    EXPECT_THAT(HorizontalGridRows(GridPart(drawing.picture)), ElementsAre(50, 167, 283, 400, 517, 633, 750));

    const auto curve = CurvePart(drawing.picture);
    ASSERT_EQ(curve.size(), 1002u);
    EXPECT_EQ(curve[0], "move 50 50");
    const double two_pi = 2.0 * std::acos(-1.0);
    for (int b = 0; b <= 1000; ++b) {
        // Point b of the linear sweep from 10 Hz to 20 kHz in 1000 steps; 0.001 and 1e-6 are the L
        // and C of the closed form.
        const double f = 10.0 + (20000.0 - 10.0) * b / 1000.0;
        const double w = two_pi * f;
        const double level = 20.0 * std::log10(std::abs(1.0 - w * w * 0.001 * 1e-6));
        // Near the resonance the level plunges, and a small frequency difference moves the row
        // far, so those points are skipped.
        if (std::abs(f - 5033.0) < 200.0) continue;
        int x = 0;
        int y = 0;
        ASSERT_EQ(std::sscanf(curve[b + 1].c_str(), "line %d %d", &x, &y), 2) << curve[b + 1];
        EXPECT_EQ(x, 50 + b);
        // 700 / 60 is the number of rows per dB for a 60 dB range.
        EXPECT_NEAR(y, std::trunc(level * 700.0 / 60.0 + 0.5) + 50.0, 1.0) << "f = " << f;
    }
}

}  // namespace
}  // namespace vesk
