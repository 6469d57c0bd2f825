/*
 * Tests the waveform response graph by comparing its recorded listing line for line. GridPart
 * holds the frame, the two panels' grid and the labels, and CurvePart holds the input curve and
 * then the output curve. Records come from WaveRecord: an empty ladder, the given samples and a
 * period of 0.5. Point and Curve rebuild lines in the listing's own format. Refused records must
 * give no picture at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "circuit/circuit_reader.h"
#include "circuit/refusal.h"
#include "network/transform_workspace.h"
#include "analysed_graphs.h"
#include "picture_lines.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"
#include "records.h"

namespace vesk {
namespace {

using ::testing::ElementsAreArray;
using testing::CurvePart;
using testing::GridPart;
using testing::MakeRecord;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Uses the single-record overload, which makes a fresh workspace on each call.
testing::AnalysedGraph Draw(const CircuitDescription& record) { return testing::WaveformGraph(record); }

// An empty ladder (A = 1) with the given input waveform at 0.5 us.
std::unique_ptr<CircuitDescription> WaveRecord(const std::vector<double>& samples) {
    // The period is set after the samples; the time label then reads 500.000000 for 1000 samples.
    auto record = testing::RecordWithSamples(samples);
    record->sampling_period = 0.5;
    return record;
}

// Point("move", 50, 190) gives "move 50 190".
std::string Point(const char* op, int x, int y) {
    return std::string(op) + ' ' + std::to_string(x) + ' ' + std::to_string(y);
}

// The move and the N lines of a curve through (x[n], y[n]).
std::vector<std::string> Curve(const std::vector<int>& xs, const std::vector<int>& ys) {
    std::vector<std::string> lines{Point("move", 50, ys.front())};
    for (std::size_t n = 0; n < xs.size(); ++n) lines.push_back(Point("line", xs[n], ys[n]));
    return lines;
}

std::vector<std::string> Head(const std::vector<std::string>& lines, std::size_t count) {
    // Clamping the count keeps a short listing from being read past its end.
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

// The frame is a white fill, then the grey grid pen. Eleven verticals every 100 pixels from 50 to
// 1050 are each drawn in both panels, 50..330 and 470..750, and each is labelled at x - 10, y 770.
TEST(WaveformGraph, DrawsTheFrameTwoPanelsAndTheirLabelsBeforeTheCurves) {
    const testing::AnalysedGraph graph = Draw(*WaveRecord(std::vector<double>(1000, 0.0)));
    ASSERT_FALSE(graph.refusal);
    std::vector<std::string> expected = {
        "pen 255 255 255", "brush 255 255 255", "rectangle 0 0 1100 830",
        "pen 192 192 192", "text-color 0 0 0",  "bk-color 255 255 255",
    };
    for (int i = 0; i <= 10; ++i) {
        const int x = 50 + 100 * i;
        for (const auto& [top, bottom] : {std::pair{50, 330}, std::pair{470, 750}}) {
            expected.push_back(Point("move", x, top));
            expected.push_back(Point("line", x, bottom));
        }
        // i = 10 is labelled "1.0", and the others "0.i", e.g. i = 3 gives "0.3".
        const std::string label = i == 10 ? "1.0" : "0." + std::to_string(i);
        expected.push_back(Point("text", x - 10, 770) + " \"" + label + '"');
    }
    expected.push_back("text 460 790 \"500.000000[\xCE\xBCs]\"");  // 1000 samples of 0.5 us
    // Each panel is 280 pixels tall: value 1 is at its top, 0 at its middle (+140) and -1 at its
    // bottom.
    for (const int y : {50, 190, 330, 470, 610, 750}) {
        expected.push_back(Point("move", 50, y));
        expected.push_back(Point("line", 1050, y));
    }
    // Scale labels sit 6 pixels above their rows, e.g. row 50 is labelled at 44.
    for (const char* label : {"text 0 44 \" 1\"", "text 0 464 \" 1\"", "text 0 184 \" 0\"",
                              "text 0 604 \" 0\"", "text 0 324 \" -1\"", "text 0 744 \" -1\""}) {
        expected.push_back(label);
    }
    EXPECT_EQ(GridPart(graph.picture), expected);
}

TEST(WaveformGraph, InputValuesLandOnTheirRowsRoundedDown) {
    // Rows follow 190 - 140 v rounded down: 0.5 gives 120, 1.01 gives 48.6 and so 48, and 2 lands
    // outside the panel at -90. Columns follow 50 + floor(1000 n / 7), e.g. n = 2 gives 335.
    const testing::AnalysedGraph graph = Draw(*WaveRecord({1, 0, -1, 0.5, 1.01, 2, -2}));
    ASSERT_FALSE(graph.refusal);
    // x = 50 + (1000 * n) / 7
    EXPECT_EQ(Head(CurvePart(graph.picture), 8),
              Curve({50, 192, 335, 478, 621, 764, 907}, {50, 190, 330, 120, 48, -90, 470}));
}

// With A = 1 the output equals the input but for the transforms' rounding;
// values away from a row boundary land 420 pixels lower.
TEST(WaveformGraph, OutputIsDrawnInTheLowerPanel) {
    // 0.123 gives 190 - 17.22, rounded down to 172 in the upper panel and 592 in the lower. Four
    // samples are spaced 250 columns apart.
    const testing::AnalysedGraph graph = Draw(*WaveRecord({0.123, -0.37, 0.83, -0.91}));
    ASSERT_FALSE(graph.refusal);
    const std::vector<int> xs{50, 300, 550, 800};
    std::vector<std::string> expected = Curve(xs, {172, 241, 73, 317});
    const auto output = Curve(xs, {592, 661, 493, 737});
    expected.insert(expected.end(), output.begin(), output.end());
    EXPECT_EQ(CurvePart(graph.picture), expected);
}

TEST(WaveformGraph, SamplesSpreadOverThousandColumns) {
    const struct {
        int count;
        std::vector<int> first_columns;
        int last_column;
    } cases[] = {
        {1, {50}, 50},
        {3, {50, 383, 716}, 716},
        {1000, {50, 51, 52}, 1049},
        {2000, {50, 50, 51, 51, 52}, 1049},
        {100000, {50, 50, 50}, 1049},
    };
    // Column n is 50 + floor(1000 n / count): 3 samples give 383 and 716, 2000 samples share each
    // column in pairs, and the last sample stops at 1049.
    for (const auto& c : cases) {
        const testing::AnalysedGraph graph = Draw(*WaveRecord(std::vector<double>(static_cast<std::size_t>(c.count), 0.0)));
        ASSERT_FALSE(graph.refusal);
        const auto curve = CurvePart(graph.picture);
        // Input and output each draw a move and count lines, hence 2 (count + 1) lines.
        ASSERT_EQ(curve.size(), 2u * (static_cast<std::size_t>(c.count) + 1)) << c.count;
        EXPECT_EQ(curve[0], "move 50 190");
        for (std::size_t n = 0; n < c.first_columns.size(); ++n) {
            EXPECT_EQ(curve[n + 1], Point("line", c.first_columns[n], 190)) << c.count << " n=" << n;
        }
        // Index count is the input's last line, because index 0 is its move.
        EXPECT_EQ(curve[static_cast<std::size_t>(c.count)], Point("line", c.last_column, 190)) << c.count;
    }
}

// After NaN the next sample, 0.5 at n = 2, starts with "move 550 120". Infinities clamp to -32767
// upward and 32767 downward.
TEST(WaveformGraph, ValuesWithoutARowBreakOrLeaveTheCurve) {
    // Not a number breaks the curve: the next sample starts it with a move.
    EXPECT_EQ(Head(CurvePart(Draw(*WaveRecord({0, kNaN, 0.5, 0})).picture), 4),
              (std::vector<std::string>{"move 50 190", "line 50 190", "move 550 120", "line 800 190"}));
    // Infinite and huge values are drawn at the limit in their direction.
    EXPECT_EQ(Head(CurvePart(Draw(*WaveRecord({kInf, -kInf, 1e300, -1e300})).picture), 5),
              Curve({50, 300, 550, 800}, {-32767, 32767, -32767, 32767}));
}

TEST(WaveformGraph, RefusesBeforeDrawingAnything) {
    auto bad_type = WaveRecord({0, 1});
    // Setting the count to 1 exposes row 0, and type 0 there is refused with the pair {0, 0}.
    bad_type->element_count = 1;
    bad_type->elements[0].type = 0;
    auto no_samples = WaveRecord({});
    auto no_period = WaveRecord({0, 1});
    no_period->sampling_period = 0;
    const struct {
        const CircuitDescription& record;
        Refusal refusal;
    } cases[] = {
        {*bad_type, refused::BadElementType{0, 0}},
        {*no_samples, refused::NoWaveformData{}},
        {*no_period, refused::NoSamplingPeriod{}},
    };
    for (const auto& c : cases) {
        const testing::AnalysedGraph graph = Draw(c.record);
        // The variant's index identifies the failing case in the message.
        EXPECT_EQ(graph.refusal, c.refusal) << c.refusal.index();
        EXPECT_TRUE(graph.picture.empty()) << c.refusal.index();
    }
}

// Reads the example file under VESK_SOURCE_DIR. Ten curve lines mean 4 samples per curve, and
// index 5 must be the output's move at column 50, whose row is not checked.
TEST(WaveformGraph, ShippedExample) {
    auto record = MakeRecord();
    ASSERT_TRUE(ReadCircuitFile(VESK_SOURCE_DIR "/examples/two_section_lowpass.txt", *record).ok());
    const testing::AnalysedGraph graph = Draw(*record);
    ASSERT_FALSE(graph.refusal);
    EXPECT_THAT(GridPart(graph.picture), ::testing::Contains("text 460 790 \"40.000000[\xCE\xBCs]\""));
    const auto curve = CurvePart(graph.picture);
    ASSERT_EQ(curve.size(), 10u);
    EXPECT_EQ(Head(curve, 5), Curve({50, 300, 550, 800}, {190, 50, 50, 190}));
    EXPECT_EQ(curve[5].substr(0, 8), "move 50 ");
}

}  // namespace
}  // namespace vesk
