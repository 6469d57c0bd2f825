// The window knows its file: the title names it, F5 reads it again, a change
// on disk draws it again once per burst of writes, a dropped file is read
// with the current command, and the chooser starts in the last file's folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/window/file_follower.h"
#include "app/window/graph_controls.h"
#include "app/window/window_settings.h"
#include "plot/view_table.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ExpectedFrequencyPicture;
using testing::ExpectedWaveformPicture;
using testing::kLadder;
using testing::Samples;
using testing::WaitUntil;
using testing::WindowTest;

// Long enough for any burst to be over and its redraw done.
constexpr int kSettleMs = 3 * FileFollower::kQuietMs + 200;

// Frequency settings, a sampling period and eight samples, so the same file can be read by both
// the frequency and the waveform command.
const std::string kWave = kLadder + "sampling_period 10\n" + Samples(8);
// The same ladder to another upper frequency, and other samples.
const std::string kEdited = "f_min 10\nf_max 5000\nY_max 60\nY_memori 10\ngain_hosei 0\n"
                            "begin\ntype 4\nL1 0.002\nend\nbegin\ntype 3\nC1 1e-6\nend\n"
                            "sampling_period 20\n" + Samples(6);
// Shorter than the file it replaces.
const std::string kShorter = "f_min 10\nf_max 8000\nY_max 60\nY_memori 10\n";

// The save helpers write the way editors do: in place with truncation, or into a sibling that is
// then renamed over the file.
class FollowTest : public WindowTest {
protected:
    // Following alone: each redraw is compared with the file's own picture,
    // without the trace of the curve before.
    FollowTest() { dialog_->traceAction()->setChecked(false); }
    // Writes `text` over the file in place, truncating it first.
    void SaveInPlace(const std::string& path, const std::string& text) {
        // decodeName turns the 8-bit path from PathOf back into a QString; the file is closed when
        // `file` leaves scope, so the text is on disk before the test waits.
        QFile file(QFile::decodeName(path.c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Writes a new file beside it and renames it over the file.
    void SaveByRename(const std::string& path, const std::string& text) {
        // After the rename the name belongs to a new file, which the following must pick up in
        // place of the old one.
        const std::string fresh = path + ".new";
        SaveInPlace(fresh, text);
        ASSERT_EQ(std::rename(fresh.c_str(), path.c_str()), 0);
    }
    std::vector<std::string> Expected(GraphCommand command, const std::string& path) {
        return command == GraphCommand::kFrequency ? ExpectedFrequencyPicture(path) : ExpectedWaveformPicture(path);
    }
    QPushButton* Button(GraphCommand command) {
        return command == GraphCommand::kFrequency ? dialog_->frequencyButton() : dialog_->waveformButton();
    }
};

// ---------------------------------------------------------------- title

TEST_F(FollowTest, TheTitleNamesTheFileLastRead) {
    // With no file the title is the bare name; after a read it is the file's name, an em dash
    // (U+2014) and the name.
    EXPECT_EQ(dialog_->windowTitle(), "Vesk");
    const std::string first = WriteFile("first circuit.txt", kLadder);
    RunWith(dialog_->frequencyButton(), first);
    EXPECT_EQ(dialog_->windowTitle(), "first circuit.txt \u2014 Vesk");
    // A refused read changes nothing.
    RunWith(dialog_->frequencyButton(), PathOf("missing.txt"));
    EXPECT_EQ(dialog_->windowTitle(), "first circuit.txt \u2014 Vesk");
    EXPECT_EQ(dialog_->currentFile(), first);
    // A file read whose data are refused is the current file all the same.
    RunWith(dialog_->waveformButton(), WriteFile("empty.txt", kLadder + Samples(0)));
    EXPECT_EQ(dialog_->windowTitle(), "empty.txt \u2014 Vesk");
}

// ---------------------------------------------------------------- F5

TEST_F(FollowTest, F5WithoutAFileDoesNothing) {
    // No current file, so F5 starts no work, opens no chooser, shows no message and leaves no
    // picture.
    QTest::keyClick(dialog_.get(), Qt::Key_F5);
    EXPECT_FALSE(dialog_->isWorking());
    EXPECT_EQ(user_.open_choosers, 0);
    EXPECT_THAT(user_.messages, IsEmpty());
    EXPECT_EQ(dialog_->picture(), nullptr);
}

TEST_F(FollowTest, F5ReadsTheFileAgainAndDrawsTheCurrentGraph) {
    // Following is off so that only F5 rereads; the same name is written again in each round, and
    // the chooser counts reach 1 then 2 because only the button clicks open one.
    dialog_->followAction()->setChecked(false);  // F5 alone
    for (const GraphCommand command : {GraphCommand::kFrequency, GraphCommand::kWaveform}) {
        const std::string path = WriteFile("f5.txt", kWave);
        RunWith(Button(command), path);
        ASSERT_EQ(ShownPicture(), Expected(command, path));
        SaveInPlace(path, kEdited);
        QTest::keyClick(dialog_.get(), Qt::Key_F5);
        WaitForWork();
        EXPECT_EQ(ShownPicture(), Expected(command, path));
        EXPECT_EQ(user_.open_choosers, command == GraphCommand::kFrequency ? 1 : 2) << "no chooser";
    }
    EXPECT_THAT(user_.messages, IsEmpty());
}

TEST_F(FollowTest, F5OnARefusedFileShowsTheMessageAndKeepsTheGraph) {
    dialog_->followAction()->setChecked(false);
    const std::string path = WriteFile("f5.txt", kLadder);
    RunWith(dialog_->frequencyButton(), path);
    const std::vector<std::string> graph = ShownPicture();
    SaveInPlace(path, kLadder + "bogus 1\n");
    QTest::keyClick(dialog_.get(), Qt::Key_F5);
    WaitForWork();
    // The exact text of the refusal; the graph and the current file both stay as they were.
    EXPECT_THAT(user_.messages, ElementsAre("error : bogus 1\n"));
    EXPECT_EQ(ShownPicture(), graph);
    EXPECT_EQ(dialog_->currentFile(), path);
}

// ---------------------------------------------------------------- following

enum class Save { kInPlace, kByRename, kTruncated, kDeletedAndRecreated };

// The name serves both to print the parameter and to name the test instance.
struct FollowCase {
    const char* name;
    GraphCommand command;
    Save save;
};

// Found by gtest through argument-dependent lookup, so a failing instance prints its name rather
// than raw bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowSaveTest : public FollowTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowSaveTest, ASaveDrawsTheFileAgainOnce) {
    const FollowCase c = GetParam();
    const std::string path = WriteFile("followed.txt", kWave);
    RunWith(Button(c.command), path);
    ASSERT_EQ(ShownPicture(), Expected(c.command, path));
    const std::vector<std::string> before = ShownPicture();
    // The spy starts after the first drawing, so only the redraws caused by the save are counted.
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);

    switch (c.save) {
        case Save::kInPlace:
            SaveInPlace(path, kEdited);
            break;
        case Save::kByRename:
            SaveByRename(path, kEdited);
            break;
        case Save::kTruncated:
            // Shorter than the file it replaces, with two samples; the truncated and deleted cases
            // run for the frequency command only.
            SaveInPlace(path, kShorter + "sampling_period 10\n" + Samples(2));
            break;
        case Save::kDeletedAndRecreated:
            // After the removal and a settle, no redraw may have happened and the picture is
            // unchanged; the file is then written again under the same name.
            ASSERT_TRUE(QFile::remove(QFile::decodeName(path.c_str())));
            QTest::qWait(kSettleMs);
            EXPECT_EQ(shown.count(), 0) << "a deleted file keeps its graph";
            EXPECT_EQ(ShownPicture(), before);
            SaveInPlace(path, kEdited);
            break;
    }
    // The wait ends at the first redraw; the settle after it makes sure no second one follows.
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    QTest::qWait(kSettleMs);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(ShownPicture(), Expected(c.command, path));
    EXPECT_NE(ShownPicture(), before);
    EXPECT_THAT(user_.messages, IsEmpty());

    // Still following the file that now has the name: a write in place,
    // which the folder does not see, draws again.
    SaveInPlace(path, kWave);
    // The in-place write of kWave brings back the first picture, so the redraw shows that the new
    // file under the name is the one now followed.
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 1; }));
    EXPECT_EQ(ShownPicture(), before);
}

// Each instance is named after FollowCase::name, so names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Saves, FollowSaveTest,
    ::testing::Values(FollowCase{"FrequencyInPlace", GraphCommand::kFrequency, Save::kInPlace},
                      FollowCase{"FrequencyByRename", GraphCommand::kFrequency, Save::kByRename},
                      FollowCase{"FrequencyTruncated", GraphCommand::kFrequency, Save::kTruncated},
                      FollowCase{"FrequencyDeletedAndRecreated", GraphCommand::kFrequency,
                                 Save::kDeletedAndRecreated},
                      FollowCase{"WaveformInPlace", GraphCommand::kWaveform, Save::kInPlace},
                      FollowCase{"WaveformByRename", GraphCommand::kWaveform, Save::kByRename}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FollowTest, ABurstOfWritesDrawsOnce) {
    const std::string path = WriteFile("burst.txt", kLadder);
    RunWith(dialog_->frequencyButton(), path);
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    // An editor writing its file in pieces.
    const std::string text = kEdited;
    // Writes growing prefixes in steps of one eighth: for 160 characters, 20, 40 and so on to 160,
    // each 20 ms after the last, then the whole text; no message is expected, so no partial text
    // may be read on its own.
    for (std::size_t end = text.size() / 8; end <= text.size(); end += text.size() / 8) {
        SaveInPlace(path, text.substr(0, end));
        QTest::qWait(20);
    }
    SaveInPlace(path, text);
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    QTest::qWait(kSettleMs);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(path));
    EXPECT_THAT(user_.messages, IsEmpty());
}

TEST_F(FollowTest, ARefusedReReadTellsOnceAndKeepsTheLastGoodGraph) {
    const std::string path = WriteFile("refused.txt", kLadder);
    RunWith(dialog_->frequencyButton(), path);
    const std::vector<std::string> good = ShownPicture();
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);

    // The refusal is told exactly once after settling, with no graphShown and the last good
    // picture kept.
    SaveInPlace(path, kLadder + "bogus 1\n");
    ASSERT_TRUE(WaitUntil([&] { return !user_.messages.empty(); }));
    QTest::qWait(kSettleMs);
    EXPECT_THAT(user_.messages, ElementsAre("error : bogus 1\n"));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(ShownPicture(), good);

    // A good save afterwards draws again, and the count of messages stays at one.
    SaveInPlace(path, kEdited);
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(path));
    EXPECT_EQ(user_.messages.size(), 1u);
}

TEST_F(FollowTest, FollowingCanBeTurnedOffAndOn) {
    EXPECT_TRUE(dialog_->followAction()->isChecked()) << "on by default";
    const std::string path = WriteFile("toggled.txt", kLadder);
    RunWith(dialog_->frequencyButton(), path);
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    // trigger flips the checked state; the save made while following is off is never drawn, and
    // only the save after turning it on draws.
    dialog_->followAction()->trigger();
    EXPECT_FALSE(dialog_->followAction()->isChecked());
    SaveInPlace(path, kEdited);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(shown.count(), 0);

    dialog_->followAction()->trigger();
    SaveInPlace(path, kShorter);
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(path));
}

// Following moves to the next file read; the earlier one is left alone.
TEST_F(FollowTest, OnlyTheCurrentFileIsFollowed) {
    // Saving the earlier file after another is shown must not redraw, and the picture stays the
    // new file's.
    const std::string old_file = WriteFile("old.txt", kLadder);
    RunWith(dialog_->frequencyButton(), old_file);
    const std::string new_file = WriteFile("new.txt", kEdited);
    RunWith(dialog_->frequencyButton(), new_file);
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    SaveInPlace(old_file, kShorter);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(new_file));
}

// ---------------------------------------------------------------- drop

void Drop(QWidget* target, const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A widget must accept the enter event before a drop means anything; ASSERT in this helper
    // ends only the helper.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

TEST_F(FollowTest, ADroppedFileIsDrawnWithTheCurrentCommand) {
    const std::string first = WriteFile("dropped.txt", kLadder);
    Drop(dialog_.get(), QFile::decodeName(first.c_str()));
    // No command was chosen before, so the drop is drawn as a frequency characteristic.
    ASSERT_TRUE(WaitUntil([&] { return dialog_->picture() != nullptr; }));
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(first)) << "the frequency characteristic by default";

    RunWith(dialog_->waveformButton(), WriteFile("wave.txt", kWave));
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    const std::string second = WriteFile("dropped wave.txt", kEdited);
    Drop(dialog_.get(), QFile::decodeName(second.c_str()));
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    EXPECT_EQ(ShownPicture(), ExpectedWaveformPicture(second));
    EXPECT_EQ(dialog_->windowTitle(), "dropped wave.txt \u2014 Vesk");
    // The single chooser was opened by the waveform button; the drops opened none.
    EXPECT_EQ(user_.open_choosers, 1);
}

TEST_F(FollowTest, OnlyLocalFilesAreTakenForDropping) {
    QMimeData data;
    // Plain text with no URLs, so the enter event must not be accepted.
    data.setText("f_min 10");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog_.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ---------------------------------------------------------------- settings

TEST_F(FollowTest, TheChooserStartsInTheFolderOfTheLastFileAcrossRuns) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("circuits"));
    RunWith(dialog_->frequencyButton(), WriteFile("circuits/a.txt", kLadder));
    // The second and third clicks are answered with no file; they are made only to record the
    // folder each chooser starts in.
    RunWith(dialog_->frequencyButton(), std::nullopt);
    Reopen();
    RunWith(dialog_->frequencyButton(), std::nullopt);
    ASSERT_EQ(user_.chooser_folders.size(), 3u);
    EXPECT_EQ(user_.chooser_folders[0], "") << "the platform's choice at first";
    EXPECT_EQ(user_.chooser_folders[1], dir_.filePath("circuits"));
    EXPECT_EQ(user_.chooser_folders[2], dir_.filePath("circuits")) << "remembered between runs";
}

TEST_F(FollowTest, TheViewAndSweepAreRememberedAcrossRuns) {
    GraphControls* controls = dialog_->graphControls();
    controls->viewChooser()->setFocus();
    // From the first row, two presses of Down reach the third row, kDelay in the chooser's order;
    // the From entry takes 100 on Return.
    QTest::keyClick(controls->viewChooser(), Qt::Key_Down);
    QTest::keyClick(controls->viewChooser(), Qt::Key_Down);
    controls->fromEntry()->setFocus();
    QTest::keyClicks(controls->fromEntry(), "100");
    QTest::keyClick(controls->fromEntry(), Qt::Key_Return);
    Reopen();
    const FrequencyChoices choices = dialog_->graphControls()->Choices();
    EXPECT_EQ(choices.view, FrequencyView::kDelay);
    EXPECT_EQ(choices.sweep.from, 100.0);
    // Only the start was entered, so the end stays unset and the point count stays at its default
    // after the restart.
    EXPECT_EQ(choices.sweep.to, std::nullopt);
    EXPECT_EQ(choices.sweep.points, FrequencySweep::kDefaultPoints);
}

// The settings store a view by its command-line word, so that files written
// before stay understood; a word not understood reads as the default view.
TEST(ViewSettings, AViewIsStoredByItsWord) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vesk.conf"));
    // Each call builds a new WindowSettings over a new QSettings on the same file, so each step
    // starts from a fresh object.
    const auto settings = [&] { return WindowSettings(std::make_unique<QSettings>(file, QSettings::IniFormat)); };
    for (const ViewRow& row : FrequencyViewRows()) {
        SCOPED_TRACE(row.word);
        FrequencyChoices choices;
        choices.view = row.view;
        settings().SetChoices(choices);
        // The raw value in the file must be the row's word, and reading it back must give the
        // row's view.
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("frequency/view")).toString(),
                  QString::fromUtf8(row.word));
        EXPECT_EQ(settings().Choices().view, row.view);
    }
    // Each of these stored words is expected to read as kLevel.
    for (const char* stored : {"Bode", "", "nyquist"}) {
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("frequency/view"), QString::fromUtf8(stored));
        EXPECT_EQ(settings().Choices().view, FrequencyView::kLevel) << stored;
    }
}

// The view chooser lists every view by its label, in the order of the rows.
TEST_F(FollowTest, TheViewChooserListsTheViewsInTheirOrder) {
    QComboBox* chooser = dialog_->graphControls()->viewChooser();
    const QStringList labels = {QStringLiteral("レベル"), QStringLiteral("ボード線図"), QStringLiteral("群遅延"),
                                QStringLiteral("入力インピーダンス"), QStringLiteral("反射損失")};
    const auto rows = FrequencyViewRows();
    // Both the chooser and the rows must hold exactly the five labels, in the same order.
    ASSERT_EQ(chooser->count(), labels.size());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(labels.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        EXPECT_EQ(chooser->itemText(index), labels[index]);
        chooser->setCurrentIndex(index);
        EXPECT_EQ(dialog_->graphControls()->Choices().view, rows[i].view);
        // Moving the chooser to the next index, modulo the count so that the last row moves to the
        // first, makes SetChoices actually change the selection, which checks the mapping from
        // view to index as well as back.
        chooser->setCurrentIndex((index + 1) % chooser->count());
        dialog_->graphControls()->SetChoices({.view = rows[i].view, .sweep = {}, .ymin = {}, .ymax = {}});
        EXPECT_EQ(chooser->currentIndex(), index);
    }
}

}  // namespace
}  // namespace vesk
