// Measuring on the frequency graph: the crosshair on the curve, markers A
// and B with their values and differences, and the curve's figures, all
// equal to the analysed values.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "analysis/passband_figures.h"
#include "app/window/graph_view.h"
#include "app/window/marker_readout.h"
#include "circuit/circuit_reader.h"
#include "plot/si_format.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::kExample;
using testing::WindowTest;

// ---------------------------------------------------------------- the line

FrequencyGraphValues LowPassValues(FrequencyView view) {
    // Levels are losses: the gain at each point is the level negated, as the delay and Bode lines
    // below show.
    FrequencyGraphValues values;
    values.view = view;
    FrequencyAnalysis& a = values.analysis;
    a.frequencies = {100, 200, 300, 400};
    a.levels = {0, 0.5, 1, 9};  // gain 0, -0.5, -1, -9: -3 dB a quarter of the way from 300 to 400 Hz
    a.phase_deg = {-10, -20, -30, -40};
    a.group_delay_s = {1e-3, 2e-3, 3e-3, 4e-3};
    return values;
}

// `markers` are sweep indices: the first becomes A and the second B. `line` is the exact readout
// text expected.
struct LineCase {
    FrequencyView view;
    std::vector<std::size_t> markers;
    std::string line;
};

class MarkerLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MarkerLine, ShowsValuesDifferencesAndFigures) {
    const LineCase& c = GetParam();
    // MarkerReadout builds the whole line from the values and marker indices alone, with no window
    // involved.
    EXPECT_EQ(MarkerReadout(LowPassValues(c.view), c.markers), c.line);
}

// With no markers the line is empty. In the delay case the markers {2, 1} make A 300 Hz and B 200
// Hz, so B minus A is -100 Hz and 2 ms - 3 ms = -1 ms.
INSTANTIATE_TEST_SUITE_P(
    Views, MarkerLine,
    ::testing::Values(
        LineCase{FrequencyView::kLevel, {}, ""},
        LineCase{FrequencyView::kLevel, {1},
                 "A: 200 Hz  level = 0.5 dB   |   \u22123 dB: \u2014 / 325 Hz  \u30EA\u30C3\u30D7\u30EB 0 dB  "
                 "\u6E1B\u8870 A 0.5 dB"},
        LineCase{FrequencyView::kBode, {0, 3},
                 "A: 100 Hz  gain = 0 dB  phase = -10 \u00B0   |   B: 400 Hz  gain = -9 dB  phase = -40 \u00B0   |   "
                 "\u0394(B\u2212A): 300 Hz  gain = -9 dB  phase = -30 \u00B0   |   \u22123 dB: \u2014 / 325 Hz  "
                 "\u30EA\u30C3\u30D7\u30EB 0 dB  \u6E1B\u8870 A 0 dB B 9 dB"},
        // No gain in the delay view: values and differences only.
        LineCase{FrequencyView::kDelay, {2, 1},
                 "A: 300 Hz  delay = 3 ms   |   B: 200 Hz  delay = 2 ms   |   "
                 "\u0394(B\u2212A): -100 Hz  delay = -1 ms"}));

// On a downward sweep 260 Hz is 40 from 300 and 60 from 200, so it gives index 1. 200 is the last
// point and still counts. 199 lies outside the sweep, and an empty sweep has no nearest point.
TEST(MarkerPoints, TheNearestSweepPointInsideTheSweepOnly) {
    FrequencyAnalysis a;
    a.frequencies = {400, 300, 200};  // downward
    EXPECT_EQ(PointNearest(a, 260), std::optional<std::size_t>(1));
    EXPECT_EQ(PointNearest(a, 200), std::optional<std::size_t>(2));
    EXPECT_EQ(PointNearest(a, 199), std::nullopt);
    EXPECT_EQ(PointNearest(FrequencyAnalysis{}, 1), std::nullopt);
}

// ---------------------------------------------------------------- in the window

class Markers : public WindowTest {
protected:
    // The device point of picture point (x, y) in the graph area.
    QPoint Device(int x, int y) const {
        // Goes through the view's current mapping, so a click lands on the same picture pixel at
        // any window size.
        const PictureMapping m = dialog_->graphView()->Mapping();
        return QPoint(m.DeviceX(x), m.DeviceY(y));
    }
    void Click(int x, int y) {
        QTest::mouseClick(dialog_->graphView(), Qt::LeftButton, {}, Device(x, y));
    }
    std::string Line() const { return dialog_->measureLine()->text().toStdString(); }
    // The values the window should show for kExample. It uses EXPECT, not ASSERT, because gtest's
    // ASSERT only works in functions that return void.
    FrequencyAnalysis Analysis() const {
        auto record = std::make_unique<CircuitDescription>();
        EXPECT_TRUE(ReadCircuitFile(kExample, *record).ok());
        auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = {}, .level_graph = true});
        EXPECT_FALSE(analysis.refused());
        return analysis.value();
    }
};

// The described graph draws point b at column 50 + b: a click there marks
// that point, and the line shows its analysed frequency and level.
TEST_F(Markers, AClickPlacesAOnTheClickedPointAndASecondOneB) {
    RunWith(dialog_->frequencyButton(), kExample);
    const FrequencyAnalysis a = Analysis();
    EXPECT_TRUE(dialog_->measureLine()->isHidden());
    // Taken before any marker exists, to show that the readout line pushes the graph down once it
    // appears.
    const int graph_top = dialog_->graphView()->y();

    Click(50 + 300, 400);
    // Column 350 is point 300, so A holds that point's analysed frequency.
    ASSERT_EQ(dialog_->markerFrequencies(), std::vector<double>{a.frequencies[300]});
    EXPECT_FALSE(dialog_->measureLine()->isHidden());
    const std::string a_text = "A: " + FormatReading(a.frequencies[300], "Hz", kReadoutDigits) +
                               "  level = " + FormatReading(a.levels[300], "dB", kReadoutDigits);
    // rfind with position 0 only matches at the start, so this checks that the line begins with
    // A's text.
    EXPECT_EQ(Line().rfind(a_text, 0), 0u) << Line();
    EXPECT_GT(dialog_->graphView()->y(), graph_top) << "the line takes room above the graph";

    Click(50 + 700, 400);
    ASSERT_EQ(dialog_->markerFrequencies(), (std::vector<double>{a.frequencies[300], a.frequencies[700]}));
    EXPECT_NE(Line().find("B: " + FormatReading(a.frequencies[700], "Hz", kReadoutDigits)), std::string::npos);
    // B's attenuation is its level minus the level at the passband peak. FindPassbandFigures takes
    // gains, so the levels are negated first. The optional is dereferenced, so kExample must yield
    // figures.
    const double attenuation = a.levels[700] - a.levels[FindPassbandFigures(a.frequencies, [&] {
                                   std::vector<double> gain;
                                   for (double level : a.levels) gain.push_back(-level);
                                   return gain;
                               }())->peak];
    EXPECT_NE(Line().find("B " + FormatReading(attenuation, "dB", kReadoutDigits)), std::string::npos) << Line();

    // The longer line wraps whole, above the graph.
    QLabel* line = dialog_->measureLine();
    // The label is as tall as its wrapped text needs at its width, so no part of the line is cut
    // off.
    EXPECT_EQ(line->height(), line->heightForWidth(line->width()));
    EXPECT_LE(line->geometry().bottom(), dialog_->graphView()->y());

    // The drawn marks sit at picture columns 50 + 300 and 50 + 700.
    const auto& marks = dialog_->graphView()->Marks().markers;
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].x, 350);
    EXPECT_EQ(marks[1].x, 750);
}

TEST_F(Markers, ADragMovesTheMarkerItStartsOnAndDeleteRemovesIt) {
    RunWith(dialog_->frequencyButton(), kExample);
    const FrequencyAnalysis a = Analysis();
    Click(50 + 300, 400);
    Click(50 + 700, 400);
    QWidget* view = dialog_->graphView();
    // A press two columns right of A still grabs A. The drag moves A to point 500 and leaves B
    // where it was.
    QTest::mousePress(view, Qt::LeftButton, {}, Device(50 + 302, 300));  // near A
    QTest::mouseMove(view, Device(50 + 500, 200));
    QTest::mouseRelease(view, Qt::LeftButton, {}, Device(50 + 500, 200));
    EXPECT_EQ(dialog_->markerFrequencies(), (std::vector<double>{a.frequencies[500], a.frequencies[700]}));

    // Key events only reach the view once it has the focus.
    view->setFocus();
    // The first Delete removes B and leaves A at point 500. The second Delete removes A, and the
    // line hides.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(dialog_->markerFrequencies(), std::vector<double>{a.frequencies[500]});
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(dialog_->markerFrequencies().empty());
    EXPECT_TRUE(dialog_->measureLine()->isHidden());
    // The single chooser is the one RunWith opened.
    EXPECT_EQ(user_.open_choosers, 1) << "Enter or Delete on the graph runs no command";
}

TEST_F(Markers, TheCrosshairDotSitsOnTheCurvePointUnderThePointer) {
    RunWith(dialog_->frequencyButton(), kExample);
    const FrequencyAnalysis a = Analysis();
    // The pointer is at row 600. The crosshair's x follows the pointer's column, but its y follows
    // the curve.
    QTest::mouseMove(dialog_->graphView(), Device(50 + 123, 600));
    const auto& crosshair = dialog_->graphView()->Marks().crosshair;
    ASSERT_TRUE(crosshair.has_value());
    EXPECT_EQ(crosshair->x, 50 + 123);
    // The described graph's row of the level: 50 + trunc(level * 700 / Y_max + 0.5).
    ASSERT_TRUE(crosshair->y.has_value());
    EXPECT_EQ(*crosshair->y, 50 + static_cast<int>(std::trunc(a.levels[123] * (700.0 / a.Y_max) + 0.5)));
    // Column 20 lies left of the plot area, which begins at column 50.
    QTest::mouseMove(dialog_->graphView(), Device(20, 600));  // off the plot area
    EXPECT_FALSE(dialog_->graphView()->Marks().crosshair.has_value());
}

TEST_F(Markers, TheWaveformGraphTakesNoMarkers) {
    RunWith(dialog_->waveformButton(), kExample);
    // A click in the waveform's plot area adds no marker and shows no line.
    Click(400, 300);
    EXPECT_TRUE(dialog_->markerFrequencies().empty());
    EXPECT_TRUE(dialog_->measureLine()->isHidden());
}

}  // namespace
}  // namespace vesk
