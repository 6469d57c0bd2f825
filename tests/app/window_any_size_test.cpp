// The window at any size and across restarts: the control row wraps instead
// of being cut, the picture's text keeps a readable size, the window's place
// and last file are remembered; the file's other graph is one switch away,
// and Enter in the row's lists does not press the first button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/export/picture_painter.h"
#include "app/window/graph_controls.h"
#include "app/window/graph_view.h"
#include "plot/recording_canvas.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::ExpectedFrequencyPicture;
using testing::ExpectedWaveformPicture;
using testing::kExample;
using testing::WindowTest;

// ---------------------------------------------------------------- text size

// The rows of dark pixels of a text drawn at picture point (500, 400) with
// the picture scaled by `scale`, and the device row of that point.
struct TextRows {
    int top = -1;
    int bottom = -1;
    int anchor = 0;
};

TextRows TextRowsAtScale(double scale) {
    testing::App();  // fonts need the application
    const Picture picture = RecordPicture([](Canvas& canvas) {
        canvas.SetTextColor(kBlack);
        canvas.SetBkColor(kWhite);
        canvas.TextOut(500, 400, "8888");
    });
    const PictureMapping mapping{scale, 0, 0};
    QImage image(mapping.Scaled(picture.width), mapping.Scaled(picture.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPicture(painter, picture, mapping);
    }
    TextRows rows;
    rows.anchor = mapping.DeviceY(400);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (rows.top < 0) rows.top = y;
            rows.bottom = y;
            break;
        }
    }
    return rows;
}

struct TextSizeCase {
    double scale;
    int min_digit_rows;  // the digits' height in device pixels, at least
};

class PictureTextSize : public ::testing::TestWithParam<TextSizeCase> {};

// Scaled down, the digits keep the height of an 8 px font and stay centred
// on the cell the scaled font would fill (12 px scaled).
TEST_P(PictureTextSize, NeverBelowAnEightPixelFontAndCentredOnItsCell) {
    const TextSizeCase c = GetParam();
    const TextRows rows = TextRowsAtScale(c.scale);
    ASSERT_GE(rows.top, 0) << "no text drawn";
    EXPECT_GE(rows.bottom - rows.top + 1, c.min_digit_rows);
    const double cell_middle = rows.anchor + c.scale * 12 / 2;
    EXPECT_NEAR((rows.top + rows.bottom) / 2.0, cell_middle, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureTextSize,
                         ::testing::Values(TextSizeCase{1.0, 8}, TextSizeCase{0.6, 5}, TextSizeCase{0.4, 5},
                                           TextSizeCase{0.25, 5}));

// ---------------------------------------------------------------- wrapping

class AnySize : public WindowTest {
protected:
    // The controls of the row: the buttons, every control of the graph and
    // the graph switch.
    std::vector<QWidget*> RowControls() const {
        std::vector<QWidget*> controls{dialog_->frequencyButton(), dialog_->waveformButton(), dialog_->graphSwitch()};
        for (QWidget* child : dialog_->graphControls()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            controls.push_back(child);
        }
        return controls;
    }
    QRect InDialog(const QWidget* widget) const {
        return QRect(widget->mapTo(dialog_.get(), QPoint(0, 0)), widget->size());
    }
};

TEST_F(AnySize, TheDesignedWindowKeepsTheRowOnOneLine) {
    const int top = InDialog(dialog_->frequencyButton()).top();
    for (const QWidget* control : RowControls()) {
        EXPECT_LE(InDialog(control).top(), top + 3) << control->metaObject()->className();
    }
}

// At every width the whole row is inside the window, its controls apart,
// and the readout and the graph below it.
TEST_F(AnySize, TheControlRowWrapsInsideTheWindow) {
    RunWith(dialog_->frequencyButton(), kExample);
    for (const QSize client : {QSize(1100, 900), QSize(900, 700), QSize(700, 500), QSize(480, 360),
                               dialog_->minimumSize()}) {
        SCOPED_TRACE(std::to_string(client.width()) + "x" + std::to_string(client.height()));
        dialog_->resize(client);
        const std::vector<QWidget*> controls = RowControls();
        int row_bottom = 0;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QRect r = InDialog(controls[i]);
            EXPECT_GE(r.left(), 0) << controls[i]->metaObject()->className();
            EXPECT_LE(r.right(), client.width() - 1) << controls[i]->metaObject()->className();
            row_bottom = std::max(row_bottom, r.bottom());
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(r.intersects(InDialog(controls[j])))
                    << controls[i]->metaObject()->className() << " over " << controls[j]->metaObject()->className();
            }
        }
        EXPECT_GT(dialog_->readout()->geometry().top(), row_bottom);
        EXPECT_GE(dialog_->graphView()->geometry().top(), dialog_->readout()->geometry().bottom());
        EXPECT_EQ(dialog_->graphView()->geometry().bottom(), client.height() - 1);
    }
}

// ---------------------------------------------------------------- Enter

TEST_F(AnySize, EnterInTheRowsListsOpensNoChooser) {
    for (QComboBox* list : {dialog_->graphControls()->viewChooser(), dialog_->graphControls()->scaleChooser(),
                            dialog_->graphSwitch()}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Enter);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(user_.open_choosers, 0);
    EXPECT_TRUE(dialog_->isVisible());
}

// ---------------------------------------------------------------- the other graph

void Switch(QComboBox* graph_switch, int index) {
    graph_switch->setFocus();
    QTest::keyClick(graph_switch, index == 0 ? Qt::Key_Up : Qt::Key_Down);
}

TEST_F(AnySize, TheSwitchShowsTheFilesOtherGraphWithoutTheChooser) {
    QComboBox* graph_switch = dialog_->graphSwitch();
    RunWith(dialog_->frequencyButton(), kExample);
    EXPECT_EQ(graph_switch->currentIndex(), 0);

    Switch(graph_switch, 1);
    WaitForWork();
    EXPECT_EQ(ShownPicture(), ExpectedWaveformPicture(kExample));
    EXPECT_EQ(dialog_->currentCommand(), GraphCommand::kWaveform);

    Switch(graph_switch, 0);
    WaitForWork();
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
    EXPECT_EQ(user_.open_choosers, 1);

    // The buttons still ask for a file, and the switch follows their graph.
    RunWith(dialog_->waveformButton(), kExample);
    EXPECT_EQ(user_.open_choosers, 2);
    EXPECT_EQ(graph_switch->currentIndex(), 1);
}

TEST_F(AnySize, TheSwitchDoesNothingBeforeAFileIsShown) {
    Switch(dialog_->graphSwitch(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog_->isWorking());
    EXPECT_EQ(dialog_->picture(), nullptr);
    EXPECT_EQ(user_.open_choosers, 0);
}

// ---------------------------------------------------------------- remembered

TEST_F(AnySize, TheLastFileIsShownAgainAfterARestart) {
    const std::string path = WriteFile("last.txt", testing::kLadder + "sampling_period 10\n" + testing::Samples(8));
    RunWith(dialog_->waveformButton(), path);
    Reopen();
    dialog_->ReopenLastFile();
    WaitForWork();
    EXPECT_EQ(dialog_->currentFile(), path);
    EXPECT_EQ(ShownPicture(), ExpectedWaveformPicture(path));
    EXPECT_EQ(user_.open_choosers, 1);
}

TEST_F(AnySize, AVanishedLastFileLeavesTheWindowAsStarted) {
    const std::string path = WriteFile("gone.txt", testing::kLadder);
    RunWith(dialog_->frequencyButton(), path);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    Reopen();
    dialog_->ReopenLastFile();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog_->isWorking());
    EXPECT_EQ(dialog_->picture(), nullptr);
    EXPECT_TRUE(user_.messages.empty());
}

TEST_F(AnySize, TheWindowOpensWhereItWasLeft) {
    dialog_->resize(640, 480);
    const QSize left_at = dialog_->size();
    dialog_->reject();
    Reopen();
    dialog_->PlaceOnScreen();
    EXPECT_EQ(dialog_->size(), left_at);
}

}  // namespace
}  // namespace vesk
