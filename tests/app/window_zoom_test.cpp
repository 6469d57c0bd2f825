// Zooming the frequency axis with the wheel, panning it with a drag, and
// back to the file's range with a double click: each sets the sweep's ends,
// and the sweep is analysed again over them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "app/window/graph_controls.h"
#include "app/window/graph_view.h"
#include "app/window/sweep_zoom.h"
#include "circuit/circuit_reader.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::kExample;
using testing::WindowTest;

struct ZoomCase {
    const char* name;
    SweepEnds ends;
    SweepScale scale;
    double fraction;
    double factor;
    SweepEnds zoomed;
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class ZoomEndsTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomEndsTest, KeepsThePointUnderThePointer) {
    const ZoomCase& c = GetParam();
    const SweepEnds zoomed = ZoomEnds(c.ends, c.scale, c.fraction, c.factor);
    EXPECT_NEAR(zoomed.from, c.zoomed.from, 1e-9 * std::abs(c.zoomed.from) + 1e-12);
    EXPECT_NEAR(zoomed.to, c.zoomed.to, 1e-9 * std::abs(c.zoomed.to) + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomEndsTest,
    ::testing::Values(ZoomCase{"LinearAboutTheMiddle", {0, 1000}, SweepScale::kLinear, 0.5, 0.5, {250, 750}},
                      ZoomCase{"LinearAboutTheLeft", {100, 1100}, SweepScale::kLinear, 0.0, 0.5, {100, 600}},
                      ZoomCase{"LinearOut", {400, 600}, SweepScale::kLinear, 0.5, 2.0, {300, 700}},
                      ZoomCase{"LogAboutTheMiddleDecade", {10, 1e5}, SweepScale::kLogarithmic, 0.5, 0.5, {100, 1e4}},
                      ZoomCase{"DownwardStaysDownward", {1000, 0}, SweepScale::kLinear, 0.25, 0.5, {625, 125}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanEnds, ShiftsByAFractionOfTheWidthInTheAxisScale) {
    const SweepEnds linear = PanEnds({100, 300}, SweepScale::kLinear, 0.25);
    EXPECT_DOUBLE_EQ(linear.from, 150);
    EXPECT_DOUBLE_EQ(linear.to, 350);
    const SweepEnds log = PanEnds({10, 1000}, SweepScale::kLogarithmic, -0.5);
    EXPECT_NEAR(log.from, 1, 1e-12);
    EXPECT_NEAR(log.to, 100, 1e-10);
}

class ZoomInWindow : public WindowTest {
protected:
    QPoint Device(int x, int y) const {
        const PictureMapping m = dialog_->graphView()->Mapping();
        return QPoint(m.DeviceX(x), m.DeviceY(y));
    }
    void Wheel(int x, int y, int notches) {
        const QPointF at = Device(x, y);
        QWheelEvent event(at, dialog_->graphView()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(dialog_->graphView(), &event);
        WaitForWork();
    }
    const FrequencyAnalysis& Shown() const {
        return std::get<FrequencyGraphValues>(*dialog_->graphValues()).analysis;
    }
    GraphControls* Controls() const { return dialog_->graphControls(); }
};

// The example sweeps 10 Hz to 10 kHz over columns 50 to 1050 of the described
// graph: one notch at column 550 (the middle) leaves 80 % of the span about it.
TEST_F(ZoomInWindow, TheWheelZoomsAboutThePointerAndSetsTheSweep) {
    RunWith(dialog_->frequencyButton(), kExample);
    const SweepEnds before = Shown().ends;
    Wheel(550, 400, 1);
    const double middle = (before.from + before.to) / 2;
    const double half = (before.to - before.from) / 2 * 0.8;
    ASSERT_TRUE(Controls()->Choices().sweep.from.has_value());
    EXPECT_NEAR(*Controls()->Choices().sweep.from, middle - half, 1e-6);
    EXPECT_NEAR(*Controls()->Choices().sweep.to, middle + half, 1e-6);
    EXPECT_EQ(Shown().ends.from, *Controls()->Choices().sweep.from);
    EXPECT_EQ(Shown().ends.to, *Controls()->Choices().sweep.to);
    EXPECT_EQ(Shown().frequencies.size(), 1001u) << "analysed again at full resolution";

    // Back out, then a double click: the file's own range.
    Wheel(550, 400, -1);
    EXPECT_NEAR(*Controls()->Choices().sweep.to - *Controls()->Choices().sweep.from, before.to - before.from, 1e-6);
    QTest::mouseDClick(dialog_->graphView(), Qt::LeftButton, {}, Device(550, 400));
    WaitForWork();
    EXPECT_TRUE(Controls()->fromEntry()->text().isEmpty());
    EXPECT_TRUE(Controls()->toEntry()->text().isEmpty());
    EXPECT_EQ(Shown().ends, before);
}

TEST_F(ZoomInWindow, AMiddleButtonDragPansTheAxis) {
    RunWith(dialog_->frequencyButton(), kExample);
    const SweepEnds before = Shown().ends;
    QWidget* view = dialog_->graphView();
    QTest::mousePress(view, Qt::MiddleButton, {}, Device(550, 400));
    QMouseEvent move(QEvent::MouseMove, Device(450, 400), view->mapToGlobal(Device(450, 400)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::MiddleButton, {}, Device(450, 400));
    WaitForWork();
    // A tenth of the width to the left: the view moves a tenth up.
    const double shift = (before.to - before.from) / 10;
    EXPECT_NEAR(Shown().ends.from, before.from + shift, 1e-6);
    EXPECT_NEAR(Shown().ends.to, before.to + shift, 1e-6);
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// The value-axis fields fix the top panel's range of the engineering views
// as --ymin and --ymax do (the described level graph keeps its own).
TEST_F(ZoomInWindow, TheValueAxisFieldsFixTheTopPanelsRange) {
    RunWith(dialog_->frequencyButton(), kExample);
    Controls()->viewChooser()->setFocus();
    QTest::keyClick(Controls()->viewChooser(), Qt::Key_Down);  // Bode
    WaitForWork();
    const std::vector<std::string> automatic = ShownPicture();
    for (QLineEdit* entry : {Controls()->yminEntry(), Controls()->ymaxEntry()}) {
        entry->setFocus();
        QTest::keyClicks(entry, entry == Controls()->yminEntry() ? "-5" : "45");
        QTest::keyClick(entry, Qt::Key_Return);
        WaitForWork();
    }
    EXPECT_EQ(Controls()->Choices().ymin, -5.0);
    EXPECT_EQ(Controls()->Choices().ymax, 45.0);
    const std::vector<std::string> fixed = ShownPicture();
    EXPECT_NE(fixed, automatic);
    // The same picture as the command line's options draw.
    FrequencyChoices choices;
    choices.view = FrequencyView::kBode;
    choices.ymin = -5.0;
    choices.ymax = 45.0;
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(kExample, *record).ok());
    std::vector<std::string> messages;
    const auto graph = DrawGraph(GraphCommand::kFrequency, CircuitValuesOf(*record), *workspace_, choices,
                                 "two_section_lowpass.txt", [&](const std::string& m) { messages.push_back(m); });
    ASSERT_TRUE(graph.has_value());
    EXPECT_EQ(fixed, ListPicture(graph->picture));
    EXPECT_EQ(user_.open_choosers, 1);

    // Kept for the next start.
    Reopen();
    EXPECT_EQ(dialog_->graphControls()->Choices().ymax, 45.0);
}

}  // namespace
}  // namespace vesk
