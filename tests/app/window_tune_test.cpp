// Tuning values in the window: the steps of each size, the response drawn
// from the tuned values, the save that changes only the value words, undo,
// the follower quiet on the window's own save, and a file changed on disk
// while values are tuned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "app/window/file_follower.h"
#include "app/window/tune_panel.h"
#include "app/window/tuned_circuit.h"
#include "app/window/value_steps.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing::ExpectedFrequencyPicture;
using testing::WaitUntil;
using testing::WindowTest;

// Three of the follower's quiet periods plus 200 ms: long enough that a reaction to a write on
// disk would already have come, so a count still at zero after this wait means the follower stayed
// quiet.
constexpr int kSettleMs = 3 * FileFollower::kQuietMs + 200;

// ---------------------------------------------------------------- steps

struct StepCase {
    // The value before the step. Direction is +1, -1 or 0 in the cases below. Expected is compared
    // with EXPECT_EQ, so it is written as the same double expression the step is expected to
    // compute, e.g. 1000.0 * 1.01.
    double value;
    int direction;
    StepKind kind;
    double expected;
};

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, MovesTheValueOneStep) {
    const StepCase& c = GetParam();
    EXPECT_EQ(SteppedValue(c.value, c.direction, c.kind), c.expected)
        << c.value << " direction " << c.direction << " kind " << static_cast<int>(c.kind);
}

// Percent steps multiply or divide by 1.01 and tenth steps by 1.001. E24 and E96 steps go to the
// next series value that way, even from a value between two of them. The 1.79e308 case stays
// because 1.79e308 * 1.01 ≈ 1.81e308 would pass the largest double. A direction of 0 leaves the
// value as it is.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StepTest,
    ::testing::Values(StepCase{1000.0, +1, StepKind::kPercent, 1000.0 * 1.01},
                      StepCase{1000.0, -1, StepKind::kPercent, 1000.0 / 1.01},
                      StepCase{1000.0, +1, StepKind::kTenth, 1000.0 * 1.001},
                      StepCase{1000.0, -1, StepKind::kTenth, 1000.0 / 1.001},
                      // From a series value to its neighbour, with the double of its text.
                      StepCase{4.7e-6, +1, StepKind::kE24, 5.1e-6}, StepCase{4.7e-6, -1, StepKind::kE24, 4.3e-6},
                      // From between two values to the next one that way.
                      StepCase{4.8e-6, +1, StepKind::kE24, 5.1e-6}, StepCase{4.8e-6, -1, StepKind::kE24, 4.7e-6},
                      // Across a decade, both ways.
                      StepCase{9100.0, +1, StepKind::kE24, 10000.0}, StepCase{10000.0, -1, StepKind::kE24, 9100.0},
                      StepCase{0.001, -1, StepKind::kE24, 9.1e-4},
                      StepCase{100.0, +1, StepKind::kE96, 102.0}, StepCase{100.0, -1, StepKind::kE96, 97.6},
                      StepCase{0.001, +1, StepKind::kE96, 0.00102},
                      // Values that cannot move stay.
                      StepCase{0.0, +1, StepKind::kE24, 0.0}, StepCase{0.0, +1, StepKind::kPercent, 0.0},
                      StepCase{1.79e308, +1, StepKind::kPercent, 1.79e308},
                      StepCase{1000.0, 0, StepKind::kPercent, 1000.0}));

// ---------------------------------------------------------------- tuned values

std::shared_ptr<const CircuitValues> TwoSections() {
    // A fresh ladder on each call: section 0 is a series inductor of 1 mH carrying R 5, and
    // section 1 is a shunt capacitor of 1 µF. The tests below address them as indices 0 and 1.
    auto values = std::make_shared<CircuitValues>();
    Section inductor{.kind = SeriesInductor, .R = 5.0, .L1 = 0.001, .C1 = 0.0};
    Section capacitor{.kind = ShuntCapacitor, .R = 0.0, .L1 = 0.0, .C1 = 1e-6};
    values->ladder.sections = {inductor, capacitor};
    return values;
}

TEST(TunedCircuitTest, StepsMoveOnlyValuesTheSectionUses) {
    TunedCircuit tuned;
    tuned.Reset(TwoSections());
    // Holds the values drawn before any step, so the test can check that a step builds new values
    // instead of changing these.
    const auto read = tuned.current();
    // Each refused step (an unused field, the type word, a section index past the end) returns
    // false and leaves nothing to undo.
    EXPECT_FALSE(tuned.Step({0, Field::R}, +1, StepKind::kPercent)) << "a series L reads no R";
    EXPECT_FALSE(tuned.Step({0, Field::type}, +1, StepKind::kPercent));
    EXPECT_FALSE(tuned.Step({2, Field::C1}, +1, StepKind::kPercent)) << "no third section";
    EXPECT_FALSE(tuned.CanUndo());
    // The next E24 value above 1.0 is 1.1, so 1e-6 becomes 1.1e-6, and Changes then lists that one
    // field with its new value.
    ASSERT_TRUE(tuned.Step({1, Field::C1}, +1, StepKind::kE24));
    EXPECT_EQ(tuned.current()->ladder.sections[1].C1, 1.1e-6);
    EXPECT_EQ(read->ladder.sections[1].C1, 1e-6) << "the values drawn before stay as they were";
    ASSERT_THAT(tuned.Changes(), SizeIs(1));
    EXPECT_EQ(tuned.Changes()[0].target, (EditTarget{SectionField{1, Field::C1}}));
    EXPECT_EQ(tuned.Changes()[0].value, 1.1e-6);
}

TEST(TunedCircuitTest, UndoTakesStepsBackAndASaveIsTheNewStart) {
    TunedCircuit tuned;
    tuned.Reset(TwoSections());
    ASSERT_TRUE(tuned.Step({0, Field::L1}, +1, StepKind::kPercent));
    ASSERT_TRUE(tuned.Step({0, Field::L1}, +1, StepKind::kPercent));
    // The save makes 0.001 * 1.01 * 1.01 the new start, so Tuned() is false. The history is kept,
    // though, and Undo can still go back past the save.
    tuned.MarkSaved();
    EXPECT_FALSE(tuned.Tuned());
    ASSERT_TRUE(tuned.Undo());
    EXPECT_EQ(tuned.current()->ladder.sections[0].L1, 0.001 * 1.01);
    EXPECT_TRUE(tuned.Tuned()) << "one step back from what the file now holds";
    ASSERT_TRUE(tuned.Undo());
    EXPECT_EQ(tuned.current()->ladder.sections[0].L1, 0.001);
    EXPECT_FALSE(tuned.Undo());
}

// ---------------------------------------------------------------- the window

// A ladder with comments, a CR LF line and text after a value word, all of
// which a save keeps.
const std::string kTunable =
    "# two sections\r\nf_min 10\nf_max 20000\nY_max 60\nY_memori 10\ngain_hosei 0\n"
    "begin\ntype 4\nL1 0.001   ; the coil\nend\nbegin\ntype 3\nC1 1e-6\nend\n";
// The coil's value word is the first "0.001" in kTunable, which the save tests find and replace.
const SectionField kCoil{0, Field::L1};

// std::to_chars with no format writes the shortest text that reads back as the same double; 32
// characters hold any such form. The tests expect a save to write the value in this form.
std::string Shortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The open is only an EXPECT, so a file that cannot be opened fails the test and gives an empty
// string.
std::string ReadBack(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

class TuneTest : public WindowTest {
protected:
    TunePanel& Panel() { return *dialog_->tunePanel(); }
    // Opens `path` with the panel shown.
    void OpenTuned(const std::string& path) {
        RunWith(dialog_->frequencyButton(), path);
        // Checking the tune action is what shows the panel; opening a file leaves it hidden.
        dialog_->tuneAction()->setChecked(true);
    }
    // The ASSERT only leaves this helper; the calling test goes on after a missing button. The
    // modifier keys choose the step size, as EachKeyGivesItsStep lists.
    void ClickStep(const SectionField& place, int direction, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QAbstractButton* button = Panel().stepButton(place, direction);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, keys);
        WaitForWork();
    }
    // The coil value the window holds, which is the tuned one and not what the file says.
    double Coil() const { return dialog_->circuit()->ladder.sections[0].L1; }
};

TEST_F(TuneTest, ThePanelIsHiddenUntilAskedFor) {
    RunWith(dialog_->frequencyButton(), WriteFile("hidden.txt", kTunable));
    EXPECT_FALSE(dialog_->tuneAction()->isChecked());
    EXPECT_TRUE(dialog_->tunePanel()->isHidden());
    dialog_->tuneAction()->setChecked(true);
    EXPECT_TRUE(dialog_->tunePanel()->isVisible());
    EXPECT_EQ(Panel().valueText(kCoil), QString::fromUtf8("1 mH"));
    EXPECT_EQ(Panel().valueText({1, Field::C1}), QString::fromUtf8("1 μF"));
    // Buttons exist only for fields the section's type uses, so asking for a field it doesn't use
    // gives null.
    EXPECT_EQ(Panel().stepButton({1, Field::L1}, +1), nullptr) << "a shunt C lists no L1";
}

TEST_F(TuneTest, EachKeyGivesItsStep) {
    const struct {
        Qt::KeyboardModifiers keys;
        int direction;
        double expected;
    } cases[] = {{Qt::NoModifier, +1, 0.001 * 1.01},
                 {Qt::ShiftModifier, +1, 0.001 * 1.001},
                 {Qt::ControlModifier, +1, 0.0011},
                 {Qt::ControlModifier | Qt::ShiftModifier, -1, 0.000976},
                 {Qt::NoModifier, -1, 0.001 / 1.01}};
    OpenTuned(WriteFile("keys.txt", kTunable));
    for (const auto& c : cases) {
        ClickStep(kCoil, c.direction, c.keys);
        EXPECT_EQ(Coil(), c.expected) << "keys " << c.keys.toInt();
        dialog_->undoAction()->trigger();
        WaitForWork();
        EXPECT_EQ(Coil(), 0.001);
    }
}

TEST_F(TuneTest, TenStepsThenSaveChangeOnlyThatValueWord) {
    const std::string path = WriteFile("ten.txt", kTunable);
    OpenTuned(path);
    const std::vector<std::string> before = ShownPicture();
    double expected = 0.001;
    // Multiplies in the same order the steps do, so the exact compare holds: 0.001 * 1.01^10 ≈
    // 0.00110462.
    for (int i = 0; i < 10; ++i) {
        ClickStep(kCoil, +1);
        expected *= 1.01;
    }
    EXPECT_EQ(Coil(), expected);
    EXPECT_NE(ShownPicture(), before) << "the response follows the steps";
    EXPECT_EQ(ReadBack(path), kTunable) << "nothing written before the save";
    EXPECT_TRUE(Panel().saveButton()->isEnabled());

    Panel().saveButton()->click();
    // The expected file is the original with only the coil's five characters replaced. The comment
    // line, the CR LF and "; the coil" stay byte for byte.
    std::string saved = kTunable;
    saved.replace(saved.find("0.001"), 5, Shortest(expected));
    EXPECT_EQ(ReadBack(path), saved);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(path)) << "the graph is the saved file's";
    EXPECT_FALSE(Panel().saveButton()->isEnabled());
    EXPECT_THAT(user_.messages, IsEmpty());
    EXPECT_THAT(user_.questions, IsEmpty());
}

TEST_F(TuneTest, CtrlZUndoesStepsUntilTheFileValues) {
    const std::string path = WriteFile("undo.txt", kTunable);
    OpenTuned(path);
    const std::vector<std::string> read = ShownPicture();
    ClickStep(kCoil, +1);
    // The second step moves C1 down one E24 value, 1e-6 to 9.1e-7. The first Ctrl+Z undoes it, as
    // the newest step.
    ClickStep({1, Field::C1}, -1, Qt::ControlModifier);
    QTest::keyClick(dialog_.get(), Qt::Key_Z, Qt::ControlModifier);
    WaitForWork();
    EXPECT_EQ(dialog_->circuit()->ladder.sections[1].C1, 1e-6);
    EXPECT_EQ(Coil(), 0.001 * 1.01);
    QTest::keyClick(dialog_.get(), Qt::Key_Z, Qt::ControlModifier);
    WaitForWork();
    EXPECT_EQ(Coil(), 0.001);
    // With every step undone the values equal the file's, so the picture is the one first read,
    // and undo and save are both off.
    EXPECT_EQ(ShownPicture(), read);
    EXPECT_FALSE(Panel().undoButton()->isEnabled());
    EXPECT_FALSE(Panel().saveButton()->isEnabled()) << "nothing differs from the file";
}

TEST_F(TuneTest, TheFollowerDoesNotRedrawTheWindowsOwnSave) {
    const std::string path = WriteFile("own.txt", kTunable);
    OpenTuned(path);
    ClickStep(kCoil, +1);
    // The spy is made before the save, so any redraw the follower causes from the window's own
    // write is counted.
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    Panel().saveButton()->click();
    QTest::qWait(kSettleMs);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(dialog_->isWorking());
    EXPECT_THAT(user_.questions, IsEmpty());

    // Another program's write after it is followed again.
    QFile file(QFile::decodeName(path.c_str()));
    // Append keeps the saved text and adds a comment line, which is enough for the follower to see
    // a change made by another program.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("# edited\n");
    file.close();
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
}

TEST_F(TuneTest, AFileChangedOnDiskWhileTunedAsksBeforeReadingOrWriting) {
    const std::string path = WriteFile("changed.txt", kTunable);
    OpenTuned(path);
    ClickStep(kCoil, +1);
    std::string theirs = kTunable;
    // 11 is the length of "f_max 20000"; only the sweep end changes in their version.
    theirs.replace(theirs.find("f_max 20000"), 11, "f_max 30000");

    // No: the tuned values stay on show.
    user_.answers = {false};
    WriteFile("changed.txt", theirs);
    ASSERT_TRUE(WaitUntil([&] { return !user_.questions.empty(); }));
    QTest::qWait(kSettleMs);
    // After the settle wait there is still one question: the follower does not ask again about the
    // same change.
    ASSERT_THAT(user_.questions, SizeIs(1));
    EXPECT_EQ(Coil(), 0.001 * 1.01);

    // A save asks again; no leaves the file as the other program wrote it.
    user_.answers = {false};
    Panel().saveButton()->click();
    // The save asks first when the file differs from what was read, and refusing writes nothing.
    EXPECT_THAT(user_.questions, SizeIs(2));
    EXPECT_EQ(ReadBack(path), theirs);

    // Yes writes the tuned value into their text.
    user_.answers = {true};
    Panel().saveButton()->click();
    // The merged text keeps their f_max 30000 and carries the tuned coil, 0.001 * 1.01.
    std::string merged = theirs;
    merged.replace(merged.find("0.001"), 5, Shortest(0.001 * 1.01));
    EXPECT_EQ(ReadBack(path), merged);
}

TEST_F(TuneTest, AYesToTheChangedFileDropsTheTunedValues) {
    dialog_->traceAction()->setChecked(false);  // the file's own picture, without the earlier curve
    const std::string path = WriteFile("dropped.txt", kTunable);
    OpenTuned(path);
    ClickStep(kCoil, +1);
    std::string theirs = kTunable;
    // Their change is to C1 alone (4 characters, "1e-6" to "2e-6"). The coil is tuned but not in
    // their text.
    theirs.replace(theirs.find("1e-6"), 4, "2e-6");
    user_.answers = {true};
    WriteFile("dropped.txt", theirs);
    // Answering yes reads their file again, so the tuned coil falls back to 0.001 and nothing is
    // left to save.
    ASSERT_TRUE(WaitUntil([&] { return dialog_->circuit()->ladder.sections[1].C1 == 2e-6; }));
    EXPECT_EQ(Coil(), 0.001);
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(path));
    EXPECT_FALSE(Panel().saveButton()->isEnabled());
}

}  // namespace
}  // namespace vesk
