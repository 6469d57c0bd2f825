// The main dialog driven through its real signals on Qt's offscreen platform,
// with a scripted user answering the file choosers and reading the messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/window/about_dlg.h"
#include "app/window/show_message.h"
#include "circuit/messages.h"
#include "plot/layout.h"
#include "records.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using ::testing::IsEmpty;
using testing::ExpectedFrequencyPicture;
using testing::ExpectedWaveformPicture;
using testing::kExample;
using testing::kLadder;
using testing::kNoData;
using testing::kNoPeriod;
using testing::kOdd;
using testing::SameRecord;
using testing::Samples;
using testing::WindowTest;

// ---------------------------------------------------------------- the window

TEST_F(WindowTest, OpensWithCaptionButtonsAndRoomForAWholeGraph) {
    EXPECT_EQ(dialog_->windowTitle(), "Vesk");
    const Qt::WindowFlags flags = dialog_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Unequal minimum and maximum sizes are the evidence that the frame can still be resized by
    // dragging, even though the maximize hint is off.
    EXPECT_NE(dialog_->minimumSize(), dialog_->maximumSize()) << "the frame stays resizable";
    EXPECT_GE(dialog_->width(), kPictureWidth);
    EXPECT_GE(dialog_->height(), kPictureHeight);
    EXPECT_FALSE(dialog_->windowIcon().isNull());

    // The frequency button is the default and holds the first focus, so a bare Enter reaches it,
    // and Tab then moves on to the waveform button.
    QPushButton* frequency = dialog_->frequencyButton();
    QPushButton* waveform = dialog_->waveformButton();
    EXPECT_EQ(frequency->text(), "周波数特性");
    EXPECT_EQ(waveform->text(), "波形応答");
    EXPECT_TRUE(frequency->isDefault());
    EXPECT_FALSE(waveform->isDefault());
    EXPECT_EQ(dialog_->focusWidget(), frequency);
    EXPECT_EQ(frequency->nextInFocusChain(), waveform) << "tab order";
    // Top left, side by side, both inside the graph's empty top-left corner.
    EXPECT_LT(frequency->geometry().right(), waveform->geometry().left());
    EXPECT_EQ(frequency->geometry().top(), waveform->geometry().top());
    // The 250 and 50 pixel bounds mark the corner the test treats as empty in the graph, so
    // buttons moved or widened past them fail here.
    EXPECT_LT(waveform->geometry().right(), 250);
    EXPECT_LT(waveform->geometry().bottom(), 50);
}

TEST_F(WindowTest, EnterRunsTheFrequencyCommandAndKeepsTheDialogOpen) {
    // Spying on finished shows that Enter only clicks the default button and does not accept or
    // end the dialog.
    QSignalSpy finished(dialog_.get(), &QDialog::finished);
    // The scripted user answers the single open chooser with the example file, and the picture is
    // compared only after WaitForWork returns.
    user_.files_to_open.push_back(kExample);
    QTest::keyClick(dialog_.get(), Qt::Key_Return);
    WaitForWork();
    EXPECT_EQ(user_.open_choosers, 1);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(WindowTest, EscapeAndTheCloseBoxEndTheDialog) {
    // Both ways run on the same dialog, so it is shown again at the start of each pass; each must
    // emit finished exactly once with Rejected and never open a chooser.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        dialog_->show();
        QSignalSpy finished(dialog_.get(), &QDialog::finished);
        if (escape) {
            QTest::keyClick(dialog_.get(), Qt::Key_Escape);
        } else {
            dialog_->close();
        }
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(user_.open_choosers, 0);
    }
}

// ---------------------------------------------------------------- commands

enum class Command { Frequency, Waveform };

// One table row: which button to press, what the file holds, the exact messages the scripted user
// must see, and whether a graph is expected.
struct CommandCase {
    const char* name;
    Command command;
    std::string file;  // written to a file; kNoFile for a name that does not exist
    // Compared whole against user_.messages, so both the order and the count matter; an empty list
    // means the command must stay silent.
    std::vector<std::string> messages;
    // Also decides whether the save-as-PNG action is expected to be enabled afterwards.
    bool draws;
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// This text is never written to disk; a case that holds it makes the test pass a path in the
// temporary directory that was never created.
const std::string kNoFile = "<no such file>";

std::string ManyElements(int count) {
    std::string text = kLadder;
    for (int i = 0; i < count; ++i) text += "begin\ntype 1\nR 1\nend\n";
    return text;
}

// Waveform rows pair an even, odd or zero sample count with a zero or non-zero period: an odd
// count alone still draws after its message, while kNoData or kNoPeriod stop the drawing, and -0
// counts as zero but -10 draws.
std::vector<CommandCase> CommandCases() {
    return {
        {"FrequencyDrawsSilently", Command::Frequency, kLadder, {}, true},
        {"FrequencyNeedsNoWaveform", Command::Frequency, kLadder + "sampling_period 0\n", {},
         true},
        {"FrequencyNoFile", Command::Frequency, kNoFile, {"file open error"}, false},
        {"WaveformNoFile", Command::Waveform, kNoFile, {"file open error"}, false},
        {"WaveformEvenCountWithPeriod", Command::Waveform,
         kLadder + "sampling_period 10\n" + Samples(8), {}, true},
        {"WaveformOddCountWithPeriod", Command::Waveform,
         kLadder + "sampling_period 10\n" + Samples(7), {kOdd}, true},
        {"WaveformOddCountZeroPeriod", Command::Waveform,
         kLadder + "sampling_period 0\n" + Samples(7), {kOdd, kNoPeriod}, false},
        {"WaveformZeroCountZeroPeriod", Command::Waveform, kLadder + "sampling_period 0\n",
         {kNoData}, false},
        {"WaveformZeroCountWithPeriod", Command::Waveform,
         kLadder + "sampling_period 10\n" + Samples(0), {kNoData}, false},
        {"WaveformEvenCountZeroPeriod", Command::Waveform,
         kLadder + "sampling_period 0\n" + Samples(8), {kNoPeriod}, false},
        {"WaveformMinusZeroPeriod", Command::Waveform,
         kLadder + "sampling_period -0\n" + Samples(8), {kNoPeriod}, false},
        {"WaveformNegativePeriodDraws", Command::Waveform,
         kLadder + "sampling_period -10\n" + Samples(8), {}, true},
        {"FrequencyMalformedLine", Command::Frequency, kLadder + "bogus 1\n",
         {"error : bogus 1\n"}, false},
        {"WaveformMalformedLine", Command::Waveform, "sampling_period 10\n\n" + Samples(8),
         {"error : \n"}, false},
        {"FrequencyTypeError", Command::Frequency, kLadder + "begin\ntype 9\nend\n",
         {"type error i=2 type=9"}, false},
        {"WaveformTypeError", Command::Waveform,
         kLadder + "begin\ntype 0\nend\nsampling_period 10\n" + Samples(8),
         {"type error i=2 type=0"}, false},
        {"WaveformOddCountThenTypeError", Command::Waveform,
         kLadder + "begin\ntype 9\nend\nsampling_period 10\n" + Samples(3),
         {kOdd, "type error i=2 type=9"}, false},
        {"FrequencyBadVerticalAxis", Command::Frequency, kLadder + "Y_memori 0\n",
         {std::string(messages::kBadVerticalAxis)}, false},
        // The ladder's 13 lines, then blocks of 4: the 1001st begins on line 4006.
        {"FrequencyTooManyElements", Command::Frequency, ManyElements(MAX_ELEMENTS - 1),
         {"素子ブロックが多すぎます。素子は 1000 個までです (4006 行目)"}, false},
        // The ladder, sampling_period, begin_hakei_data, then the samples.
        {"WaveformTooManySamples", Command::Waveform,
         kLadder + "sampling_period 10\n" + Samples(MAX_SAMPLES + 1),
         {"波形データが多すぎます。波形データは 100000 個までです (100016 行目)"}, false},
    };
}

// Each row gets its own fixture instance, so no picture, record or message carries over from one
// case to the next.
class CommandTest : public WindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, ShowsItsMessagesInOrderAndDrawsOnlyWhenItMay) {
    const CommandCase& c = GetParam();
    // Only the no-file rows skip WriteFile; every other row writes its text to c.txt in the
    // temporary directory.
    const std::string path =
        c.file == kNoFile ? dir_.filePath("missing.txt").toStdString() : WriteFile("c.txt", c.file);
    const bool frequency = c.command == Command::Frequency;
    RunWith(frequency ? dialog_->frequencyButton() : dialog_->waveformButton(), path);

    EXPECT_EQ(user_.messages, c.messages);
    // A drawing case must match the picture expected for the same file and command; otherwise no
    // picture object may exist at all, not even an empty one.
    if (c.draws) {
        EXPECT_EQ(ShownPicture(),
                  frequency ? ExpectedFrequencyPicture(path) : ExpectedWaveformPicture(path));
    } else {
        EXPECT_EQ(dialog_->picture(), nullptr);
    }
    // Saving is enabled exactly when this one command drew, since each case starts from a window
    // that shows nothing.
    EXPECT_EQ(dialog_->savePngAction()->isEnabled(), c.draws);
    EXPECT_TRUE(dialog_->isVisible()) << "no input ends the program";
}

// The case name becomes the test name, so a failure reads as FrequencyNoFile rather than a
// parameter index.
INSTANTIATE_TEST_SUITE_P(Cases, CommandTest, ::testing::ValuesIn(CommandCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// One drawing run and then two cancelled runs make three choosers in all; the cancelled ones must
// say nothing and leave the first picture in place.
TEST_F(WindowTest, CancellingTheChooserDoesNothing) {
    RunWith(dialog_->frequencyButton(), kExample);
    const std::vector<std::string> before = ShownPicture();
    for (QPushButton* button : {dialog_->frequencyButton(), dialog_->waveformButton()}) {
        RunWith(button, std::nullopt);
    }
    EXPECT_EQ(user_.open_choosers, 3);
    EXPECT_THAT(user_.messages, IsEmpty());
    EXPECT_EQ(ShownPicture(), before);
}

// The wave file is drawn first as a waveform and then as a frequency graph, so the picture depends
// on the command and not only on the file.
TEST_F(WindowTest, EachDrawingCommandReplacesTheGraph) {
    const std::string wave = WriteFile("wave.txt", kLadder + "sampling_period 10\n" + Samples(8));
    RunWith(dialog_->frequencyButton(), kExample);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
    RunWith(dialog_->waveformButton(), wave);
    EXPECT_EQ(ShownPicture(), ExpectedWaveformPicture(wave));
    RunWith(dialog_->frequencyButton(), wave);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(wave));
    EXPECT_THAT(user_.messages, IsEmpty());
}

// A refused read or refused data leave the record and the graph as they were.
TEST_F(WindowTest, ARefusedCommandKeepsTheValuesAndTheGraph) {
    // Three inputs that fail in different ways: a file that cannot be opened, an unknown line
    // inside an element block, and more samples than the limit.
    const std::string refused[] = {
        dir_.filePath("missing.txt").toStdString(),
        WriteFile("malformed.txt", "f_max 99\nbegin\nR 1\nbogus\nend\n"),
        WriteFile("too_many.txt", "f_max 99\n" + Samples(MAX_SAMPLES + 1)),
    };
    RunWith(dialog_->frequencyButton(), kExample);
    const std::vector<std::string> graph = ShownPicture();
    ASSERT_FALSE(graph.empty());
    ASSERT_NE(dialog_->circuit(), nullptr);
    // The example's record is copied here, so later checks compare against the values from before
    // any refusal.
    const CircuitValues example = *dialog_->circuit();
    // Dereferences the dialog's pointer on every call, so each check sees whatever record the
    // dialog holds at that moment, not one taken earlier.
    const auto circuit = [&]() -> const CircuitValues& { return *dialog_->circuit(); };
    // Each refused file is tried with both buttons; every attempt must produce exactly one message
    // and change neither the record nor the graph.
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        for (QPushButton* button : {dialog_->frequencyButton(), dialog_->waveformButton()}) {
            user_.messages.clear();
            RunWith(button, path);
            EXPECT_EQ(user_.messages.size(), 1u);
            EXPECT_TRUE(circuit() == example);
            EXPECT_EQ(ShownPicture(), graph);
        }
    }
    // Refused waveform data: the values are the new file's, the graph stays.
    RunWith(dialog_->waveformButton(), WriteFile("empty.txt", kLadder + Samples(0)));
    EXPECT_EQ(user_.messages.back(), kNoData);
    EXPECT_TRUE(circuit().waveform.samples.empty());
    EXPECT_EQ(ShownPicture(), graph);
}

// Every file is read into a fresh record: a setting the file does not name
// has its value of a program just started, whatever the earlier file said.
TEST_F(WindowTest, AWaveformFileWithoutPeriodIsRefusedAfterOneWithIt) {
    // The example sets a period, so the refusal below can come only from the new file leaving the
    // period at its start-up value.
    RunWith(dialog_->frequencyButton(), kExample);  // sampling_period 10
    const std::vector<std::string> graph = ShownPicture();
    const std::string path = WriteFile("no_period.txt", kLadder + Samples(8));
    RunWith(dialog_->waveformButton(), path);
    EXPECT_EQ(user_.messages, std::vector<std::string>{kNoPeriod});
    EXPECT_EQ(ShownPicture(), graph);
    // A period of 0.0 shows the kept record is the new file's alone and not merged with the
    // example's values.
    EXPECT_EQ(dialog_->circuit()->waveform.sampling_period_us, 0.0);
}

// ---------------------------------------------------------------- context menu

// Runs `action` and, once its modal window or menu is up, hands that widget to
// `answer`, which must close it.
void WhileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer) {
    // The zero-delay timer fires only once an event loop runs; for action that is the nested loop
    // of the menu or dialog it opens.
    bool answered = false;
    QTimer::singleShot(0, [&] {
        // Popups are checked first, because a context menu is an active popup widget rather than a
        // modal one.
        QWidget* modal = QApplication::activePopupWidget();
        if (modal == nullptr) modal = QApplication::activeModalWidget();
        // ASSERT in this lambda returns only from the lambda, leaving answered false so that the
        // outer expectation reports the failure too.
        ASSERT_NE(modal, nullptr);
        answered = true;
        answer(modal);
    });
    action();
    EXPECT_TRUE(answered);
}

TEST_F(WindowTest, RightClickOffersSavingReloadingFollowingTuningAndTheAboutBoxLast) {
    QStringList texts;
    WhileModal(
        [&] {
            // A context-menu event sent straight to the dialog at (600, 500), away from the
            // buttons, opens the menu without real mouse input on the offscreen platform.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 500),
                                    dialog_->mapToGlobal(QPoint(600, 500)));
            QApplication::sendEvent(dialog_.get(), &event);
        },
        [&](QWidget* menu) {
            // Separators are recorded as a dash, so the expected list also fixes where each group
            // of entries ends.
            for (QAction* action : menu->actions()) {
                texts << (action->isSeparator() ? "-" : action->text());
            }
            menu->close();
        });
    // The list fixes order, wording and mnemonics, with the about entry last, after the final
    // separator.
    EXPECT_EQ(texts, QStringList({"グラフを PNG で保存(&P)...", "グラフを SVG で保存(&S)...", "-", "再読み込み(&R)",
                                  "ファイルの変更を追う(&F)", "値の調整パネル(&V)", "-", "設計(&D)...",
                                  "仕様ファイルを開く(&O)...", "歩留まりの帯を描く(&Y)", "比較ファイルを追加(&C)...",
                                  "前の曲線を薄く残す(&T)", "仕様と比較を外す(&X)", "-", "バージョン情報 Vesk(&A)..."}));
}

TEST_F(WindowTest, TheAboutBoxClosesWithOkEscapeOrItsCloseBox) {
    // Closes through the OK button, which the check below requires to be the first QPushButton
    // found, then through Escape, then through the close box.
    const std::vector<std::function<void(QDialog*)>> ways = {
        [](QDialog* box) { box->findChild<QPushButton*>()->click(); },
        [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QDialog* box) { box->close(); },
    };
    // A graph is drawn first so the test can show that opening and closing the about box leaves it
    // as it was.
    RunWith(dialog_->frequencyButton(), kExample);
    const std::vector<std::string> graph = ShownPicture();
    for (const auto& close : ways) {
        WhileModal([&] { dialog_->aboutAction()->trigger(); },
                   [&](QWidget* modal) {
                       auto* box = qobject_cast<CAboutDlg*>(modal);
                       ASSERT_NE(box, nullptr);
                       EXPECT_EQ(box->windowTitle(), "バージョン情報 Vesk");
                       EXPECT_EQ(box->parentWidget(), dialog_.get());
                       QStringList texts;
                       int icon_width = 0;
                       // Labels with text are collected in order, and the widest pixmap among all
                       // the labels is taken as the icon.
                       for (QLabel* label : box->findChildren<QLabel*>()) {
                           if (!label->text().isEmpty()) texts << label->text();
                           icon_width = std::max(icon_width, label->pixmap().width());
                       }
                       // The 16 x 16 image, scaled to the standard icon size.
                       EXPECT_EQ(icon_width,
                                 box->style()->pixelMetric(QStyle::PM_LargeIconSize));
                       ASSERT_EQ(texts.size(), 2);
                       EXPECT_EQ(texts[0], "Vesk, Version 1.0");
                       EXPECT_TRUE(texts[1].startsWith("Copyright"));
                       EXPECT_EQ(box->findChild<QPushButton*>()->text(), "OK");
                       close(box);
                   });
    }
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(ShownPicture(), graph);
    EXPECT_THAT(user_.messages, IsEmpty());
}

TEST_F(WindowTest, SavesTheShownGraphAsPngOrSvg) {
    // Both save actions start disabled because nothing has been drawn yet.
    EXPECT_FALSE(dialog_->savePngAction()->isEnabled());
    EXPECT_FALSE(dialog_->saveSvgAction()->isEnabled());
    RunWith(dialog_->frequencyButton(), kExample);
    ASSERT_TRUE(dialog_->savePngAction()->isEnabled());
    ASSERT_TRUE(dialog_->saveSvgAction()->isEnabled());

    user_.file_to_save = dir_.filePath("graph.png").toStdString();
    dialog_->savePngAction()->trigger();
    // Loading the saved PNG back checks that its size equals the picture constants, which makes it
    // the graph's own size rather than the window's.
    const QImage png(dir_.filePath("graph.png"), "PNG");
    EXPECT_EQ(png.size(), QSize(kPictureWidth, kPictureHeight));

    user_.file_to_save = dir_.filePath("graph.svg").toStdString();
    dialog_->saveSvgAction()->trigger();
    QFile svg(dir_.filePath("graph.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // For SVG only the presence of an svg tag is checked, not the drawing inside it.
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_THAT(user_.messages, IsEmpty());

    // A cancelled save writes nothing and says nothing; a failed one says why.
    user_.file_to_save = std::nullopt;
    dialog_->savePngAction()->trigger();
    EXPECT_THAT(user_.messages, IsEmpty());
    // A path through folders that do not exist makes the write fail; exactly one non-empty message
    // must follow, and the dialog stays open.
    user_.file_to_save = dir_.filePath("no/such/folder/graph.png").toStdString();
    dialog_->savePngAction()->trigger();
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_FALSE(user_.messages[0].empty());
    EXPECT_TRUE(dialog_->isVisible());
}

// ---------------------------------------------------------------- message box

// A malformed line quoted in a message wraps inside the box instead of
// running past its edge; short messages stay as they are.
TEST_F(WindowTest, LongMessageLinesWrapInsideTheBox) {
    // 8 + 240 + 1 + 5 characters and a newline make a 255-character line, well over 100, which
    // must wrap, while the 15-character message must not.
    const std::string long_line = "error : " + std::string(240, 'x') + "=" + std::string(5, 'y') + "\n";
    for (const std::string& text : {long_line, std::string("file open error")}) {
        SCOPED_TRACE(text.size());
        WhileModal([&] { ShowMessage(dialog_.get(), text); },
                   [&](QWidget* modal) {
                       auto* box = qobject_cast<QMessageBox*>(modal);
                       ASSERT_NE(box, nullptr);
                       auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                       ASSERT_NE(label, nullptr);
                       const QString shown = label->text();
                       // Removing every newline from both sides shows that wrapping only inserts
                       // breaks and never drops or changes characters.
                       EXPECT_EQ(QString(shown).remove('\n'), QString::fromStdString(text).remove('\n'));
                       const QStringList lines = shown.split('\n');
                       // Splitting the long text's trailing newline already gives two pieces, so
                       // more than two means a break was inserted; the short text has no newline
                       // and gives one piece.
                       EXPECT_EQ(lines.size() > 2, text.size() > 100);
                       for (const QString& line : lines) {
                           // Each piece must fit within the label's content width, measured with
                           // the label's own font.
                           EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                               << line.toStdString();
                       }
                       EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
                       // Accepting closes the box, which lets ShowMessage return and ends this
                       // pass.
                       box->accept();
                   });
    }
}

}  // namespace
}  // namespace vesk
