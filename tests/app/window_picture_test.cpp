// The picture in the window: fitted into the graph area at any size, the
// same pixels as the PNG at the designed size, one-device-pixel lines at any
// scale and device pixel ratio; where the first window opens.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

#include "analysed_graphs.h"
#include "app/export/picture_export.h"
#include "app/window/fitted_picture.h"
#include "app/window/graph_controls.h"
#include "app/window/graph_view.h"
#include "app/window/window_placement.h"
#include "circuit/circuit_reader.h"
#include "plot/layout.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::kExample;
using testing::WindowTest;

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);

// ---------------------------------------------------------------- mapping

struct MappingCase {
    double scale;
    int left;
    int top;
};

class PictureMappingTest : public ::testing::TestWithParam<MappingCase> {};

// Every device pixel belongs to the picture pixel whose device pixels hold
// it, and at a scale of at least 1 every picture pixel is found again.
TEST_P(PictureMappingTest, PointersMapBackToThePixelTheyAreOn) {
    const MappingCase c = GetParam();
    const PictureMapping mapping{c.scale, c.left, c.top};
    for (int device = -50; device < 3000; ++device) {
        const int x = mapping.PictureX(device);
        ASSERT_LE(mapping.DeviceX(x), device) << device;
        ASSERT_GT(mapping.DeviceX(x + 1), device) << device;
        const int y = mapping.PictureY(device);
        ASSERT_LE(mapping.DeviceY(y), device) << device;
        ASSERT_GT(mapping.DeviceY(y + 1), device) << device;
    }
    if (c.scale >= 1.0) {
        for (int x = -10; x < kPictureWidth + 10; ++x) ASSERT_EQ(mapping.PictureX(mapping.DeviceX(x)), x);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureMappingTest,
                         ::testing::Values(MappingCase{1.0, 0, 0}, MappingCase{1.0, 7, -3}, MappingCase{2.0, 0, 0},
                                           MappingCase{0.5, 13, 2}, MappingCase{0.7132, 101, 0},
                                           MappingCase{1.375, 0, 40}, MappingCase{3.0, -5, 5}));

struct FitCase {
    QSize area;
    double scale;
    int left;
    int top;
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, LargestScaleThatFitsCentred) {
    const FitCase c = GetParam();
    const PictureMapping mapping = FitPicture(QSize(kPictureWidth, kPictureHeight), c.area);
    EXPECT_DOUBLE_EQ(mapping.scale, c.scale);
    EXPECT_EQ(mapping.left, c.left);
    EXPECT_EQ(mapping.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FitPictureTest,
    ::testing::Values(FitCase{QSize(1100, 830), 1.0, 0, 0},        // the designed area: 1:1
                      FitCase{QSize(1300, 830), 1.0, 100, 0},      // wider: centred across
                      FitCase{QSize(1100, 1000), 1.0, 0, 85},      // taller: centred down
                      FitCase{QSize(2200, 1660), 2.0, 0, 0},       // twice, as at device pixel ratio 2
                      FitCase{QSize(550, 900), 0.5, 0, 242},       // (900 - 415) / 2
                      FitCase{QSize(1016, 600), 600.0 / 830, 110, 0}));  // (1016 - round(795.18)) / 2

// ---------------------------------------------------------------- placing

struct PlaceCase {
    const char* name;
    QRect available;
    QMargins frame;
    QRect client;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceWindowTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWindowTest, TheWholeFrameFitsTheWorkAreaWhereTheMinimumAllows) {
    const PlaceCase c = GetParam();
    EXPECT_EQ(PlaceWindow(QSize(1100, 900), QSize(190, 130), c.available, c.frame), c.client);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceWindowTest,
    ::testing::Values(
        // Room for all of it: the designed size, centred with its frame.
        PlaceCase{"Large", QRect(0, 0, 1920, 1080), QMargins(4, 32, 4, 4), QRect(410, 104, 1100, 900)},
        // A panel above the work area; the height shrinks to what is left.
        PlaceCase{"Laptop", QRect(0, 27, 1366, 741), QMargins(4, 32, 4, 4), QRect(133, 59, 1100, 705)},
        // Narrower and lower than designed, no frame (no window manager).
        PlaceCase{"Small", QRect(0, 0, 1024, 700), QMargins(), QRect(0, 0, 1024, 700)},
        // Smaller than the minimum: the minimum, top left in the work area.
        PlaceCase{"Tiny", QRect(10, 20, 150, 100), QMargins(1, 2, 3, 4), QRect(11, 22, 190, 130)}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------- the window

// The device pixel of picture point (x, y) in a graph area of `area` pixels,
// computed here from the rule: the largest scale that fits, centred.
QPoint ExpectedDevicePixel(QSize area, int x, int y) {
    const double scale = std::min(area.width() / 1100.0, area.height() / 830.0);
    const auto scaled = [&](int c) { return static_cast<int>(std::lround(scale * c)); };
    const int left = (area.width() - scaled(1100)) / 2;
    const int top = (area.height() - scaled(830)) / 2;
    return QPoint(left + scaled(x), top + scaled(y));
}

class WindowPicture : public WindowTest {
protected:
    QImage GraphImage() const { return dialog_->graphView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(WindowPicture, BeforeAnyGraphTheAreaShowsTheWindowBackground) {
    EXPECT_NE(GraphImage().pixelColor(700, 600), kWhite);
}

TEST_F(WindowPicture, TheDesignedWindowShowsThePngPixelForPixelUnderTheControls) {
    RunWith(dialog_->frequencyButton(), kExample);
    ASSERT_NE(dialog_->picture(), nullptr);
    ASSERT_EQ(dialog_->size(), dialog_->DesignedSize());
    const QRect area = dialog_->graphView()->geometry();
    EXPECT_EQ(area.size(), QSize(kPictureWidth, kPictureHeight));
    // The controls and the readout line lie above the graph area.
    const QPoint button = dialog_->frequencyButton()->mapTo(dialog_.get(), QPoint(0, 0));
    EXPECT_EQ(button.x(), 11);
    EXPECT_LE(button.y(), 14);
    EXPECT_LT(dialog_->graphControls()->mapTo(dialog_.get(), QPoint(0, dialog_->graphControls()->height())).y(),
              dialog_->readout()->geometry().top() + 1);
    EXPECT_LE(dialog_->readout()->geometry().bottom(), area.top());

    const QImage png = QImage::fromData(RenderPng(*dialog_->picture()), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(GraphImage(), png);
}

// Client sizes from the designed one down to a small screen's and up: the
// corners of the plot frame land where the scale puts them, one device
// pixel wide, and the area around the picture is white.
TEST_F(WindowPicture, TheFrameCornersLandWhereTheScalePutsThem) {
    RunWith(dialog_->frequencyButton(), kExample);
    const int controls = dialog_->DesignedSize().height() - kPictureHeight;
    for (const QSize client : {QSize(1100, controls + 830), QSize(1016, 652), QSize(1300, controls + 830),
                               QSize(700, controls + 900), QSize(1600, 1200), QSize(400, 300)}) {
        SCOPED_TRACE(std::to_string(client.width()) + "x" + std::to_string(client.height()));
        dialog_->resize(client);
        const QSize area = dialog_->graphView()->size();
        // A window narrower than the control row wraps it: the graph starts lower.
        const int top = client.width() >= 1100 ? controls : dialog_->graphView()->y();
        ASSERT_GE(top, controls);
        ASSERT_EQ(area, QSize(client.width(), client.height() - top));
        const QImage image = GraphImage();
        // The ends of the right grid line and of the bottom one, which
        // leave out their last pixel (the top-left corner may carry the curve).
        const QPoint bottom_right = ExpectedDevicePixel(area, 1050, 750);
        for (const QPoint at : {ExpectedDevicePixel(area, 1050, 50), ExpectedDevicePixel(area, 50, 750),
                                bottom_right - QPoint(0, 1), bottom_right - QPoint(1, 0)}) {
            SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
            EXPECT_EQ(image.pixelColor(at), kGrey);
        }
        EXPECT_EQ(image.pixelColor(bottom_right), kWhite);
        // One pixel wide: white right of the right grid line and below the bottom one.
        const QPoint right = ExpectedDevicePixel(area, 1050, 600);
        EXPECT_EQ(image.pixelColor(right), kGrey);
        EXPECT_EQ(image.pixelColor(right + QPoint(1, 0)), kWhite);
        const QPoint bottom = ExpectedDevicePixel(area, 600, 750);
        EXPECT_EQ(image.pixelColor(bottom), kGrey);
        EXPECT_EQ(image.pixelColor(bottom + QPoint(0, 1)), kWhite);
        EXPECT_EQ(image.pixelColor(0, area.height() - 1), kWhite);
        EXPECT_EQ(image.pixelColor(area.width() - 1, 0), kWhite);
    }
}

TEST_F(WindowPicture, TheGraphStaysThroughResizingAndMinimising) {
    RunWith(dialog_->frequencyButton(), kExample);
    dialog_->resize(500, 400);
    dialog_->showMinimized();
    dialog_->showNormal();
    dialog_->resize(dialog_->DesignedSize());
    EXPECT_EQ(GraphImage().pixelColor(550, 600), kGrey);  // the vertical grid line at 0.5
}

// Painted at device pixel ratio 2: the lines are one device pixel wide, not
// two, and lie where twice the layout puts them.
TEST(FittedPicture, HighDensityScreensGetOneDevicePixelLines) {
    testing::App();
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(kExample, *record).ok());
    const Picture picture = testing::FrequencyGraph(*record).picture;
    QImage image(2 * kPictureWidth, 2 * kPictureHeight, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintFittedPicture(painter, picture, QSize(kPictureWidth, kPictureHeight), 2.0);
    }
    EXPECT_EQ(image.pixelColor(1100, 900), kGrey);  // layout (550, 450)
    EXPECT_EQ(image.pixelColor(1099, 900), kWhite);
    EXPECT_EQ(image.pixelColor(1101, 900), kWhite);
    EXPECT_EQ(image.pixelColor(1200, 1500), kGrey);  // the bottom line, layout y = 750
    EXPECT_EQ(image.pixelColor(1200, 1501), kWhite);
    EXPECT_EQ(image.pixelColor(1200, 1499), kWhite);
    EXPECT_EQ(image.pixelColor(2 * kPictureWidth - 1, 2 * kPictureHeight - 1), kWhite);
}

// The offscreen screen is smaller than the designed window; the window
// shows, so its frame is known.
TEST_F(WindowPicture, PlacedOnItsScreenTheWindowAndItsFrameFitTheWorkArea) {
    const QRect available = dialog_->screen()->availableGeometry();
    ASSERT_LT(available.height(), dialog_->DesignedSize().height());
    ASSERT_LT(available.width(), dialog_->DesignedSize().width());
    dialog_->PlaceOnScreen();
    const QRect frame = dialog_->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                           << frame.height();
    EXPECT_EQ(frame.size(), available.size()) << "shrunk just enough";
}

TEST_F(WindowPicture, TheMinimumSizeKeepsBothButtonsWhole) {
    dialog_->resize(1, 1);
    const QSize minimum = dialog_->size();
    EXPECT_EQ(minimum, dialog_->minimumSize());
    for (QPushButton* button : {dialog_->frequencyButton(), dialog_->waveformButton()}) {
        const QRect on_dialog(button->mapTo(dialog_.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(dialog_->rect().contains(on_dialog)) << button->text().toStdString();
    }
    EXPECT_LT(minimum.width(), 260);
}

}  // namespace
}  // namespace vesk
