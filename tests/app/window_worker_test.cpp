// The window's work off its thread: it says it is working, a newer request
// supersedes an older one, and a request made while a message box is open
// is shown after the box, never inside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/window/analysis_worker.h"
#include "app/window/graph_view.h"
#include "bench/bench_records.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ExpectedFrequencyPicture;
using testing::ExpectedWaveformPicture;
using testing::kExample;
using testing::kLadder;
using testing::kOdd;
using testing::Samples;
using testing::WaitUntil;
using testing::WindowTest;

// Time for the worker to finish a small request and hand it over.
constexpr int kWorkerMs = 300;

const QString kWorking = QStringLiteral("計算中…");

TEST_F(WindowTest, WhileWorkingTheGraphShowsTheBusyCursorAndTheReadoutSaysSo) {
    user_.files_to_open.push_back(kExample);
    dialog_->frequencyButton()->click();
    EXPECT_TRUE(dialog_->isWorking());
    EXPECT_EQ(dialog_->graphView()->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(dialog_->readout()->text(), kWorking);

    WaitForWork();
    EXPECT_FALSE(dialog_->graphView()->testAttribute(Qt::WA_SetCursor)) << "the cursor is the window's again";
    EXPECT_EQ(dialog_->readout()->text(), "");
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
}

// The second command comes before the first one's result is shown: only
// the second one's graph shows, and none of the first one's messages,
// whether the first was stopped at work or had already been handed over.
TEST_F(WindowTest, TheNewestRequestAloneIsShown) {
    for (const bool first_done : {false, true}) {
        SCOPED_TRACE(first_done ? "the first one done" : "the first one at work");
        Reopen();
        user_.messages.clear();
        const std::string odd = WriteFile("odd.txt", kLadder + "sampling_period 10\n" + Samples(7));
        QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
        QSignalSpy titles(dialog_.get(), &QWidget::windowTitleChanged);
        user_.files_to_open = {odd, kExample};
        dialog_->waveformButton()->click();
        // The window's loop does not run meanwhile: the result waits in it.
        if (first_done) std::this_thread::sleep_for(std::chrono::milliseconds(kWorkerMs));
        dialog_->frequencyButton()->click();
        WaitForWork();
        QTest::qWait(kWorkerMs);
        EXPECT_THAT(user_.messages, IsEmpty());
        EXPECT_EQ(shown.count(), 1);
        EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
        EXPECT_EQ(dialog_->currentFile(), kExample);
        EXPECT_EQ(dialog_->currentCommand(), GraphCommand::kFrequency);
        ASSERT_EQ(titles.count(), 1) << "the first file never became the current one";
        EXPECT_EQ(titles.at(0).at(0).toString(), "two_section_lowpass.txt \u2014 Vesk");
    }
}

// A command run from inside the odd-count warning: the box stays as it is
// while the new graph waits, the first command's refusal never shows, and
// the new graph shows once the box is closed.
TEST_F(WindowTest, ACommandFromInsideAMessageBoxIsShownAfterTheBox) {
    const std::string refused = WriteFile("odd.txt", kLadder + "sampling_period 0\n" + Samples(7));
    bool answered = false;
    user_.while_message_open = [&](const std::string& text) {
        if (answered) return;
        answered = true;
        EXPECT_EQ(text, kOdd);
        user_.files_to_open.push_back(kExample);
        dialog_->frequencyButton()->click();
        QTest::qWait(kWorkerMs);  // the box's own loop runs on
        EXPECT_EQ(dialog_->picture(), nullptr) << "nothing new shows under an open box";
        EXPECT_TRUE(dialog_->isWorking());
    };
    RunWith(dialog_->waveformButton(), refused);
    EXPECT_TRUE(answered);
    EXPECT_THAT(user_.messages, ElementsAre(kOdd));
    EXPECT_EQ(ShownPicture(), ExpectedFrequencyPicture(kExample));
    EXPECT_EQ(dialog_->currentFile(), kExample);
}

// F5 inside the warning reads the file of that warning again: the file is
// current as soon as its messages show. The read again warns again, after.
TEST_F(WindowTest, F5FromInsideAMessageBoxReadsItsFileAgainAfterTheBox) {
    const std::string odd = WriteFile("odd.txt", kLadder + "sampling_period 10\n" + Samples(7));
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    bool pressed = false;
    user_.while_message_open = [&](const std::string&) {
        if (std::exchange(pressed, true)) return;
        dialog_->reloadAction()->trigger();
        QTest::qWait(kWorkerMs);
        EXPECT_EQ(user_.messages.size(), 1u) << "the second warning waits for the first box";
    };
    RunWith(dialog_->waveformButton(), odd);
    EXPECT_TRUE(pressed);
    EXPECT_THAT(user_.messages, ElementsAre(kOdd, kOdd));
    EXPECT_EQ(shown.count(), 1) << "the graph of the superseded read does not show";
    EXPECT_EQ(ShownPicture(), ExpectedWaveformPicture(odd));
}

// The longest ladder over the longest sweep: its analysis runs far longer
// than the test waits.
GraphRequest LongBodeRequest(std::uint64_t generation) {
    FrequencyChoices choices{.view = FrequencyView::kBode, .sweep = {}, .ymin = {}, .ymax = {}};
    choices.sweep.points = FrequencySweep::kMaxPoints;
    return {.generation = generation,
            .command = GraphCommand::kFrequency,
            .choices = choices,
            .path = "long.txt",
            .circuit = std::make_shared<const CircuitValues>(CircuitValuesOf(*LongLadder())),
            .file_name = "long.txt"};
}

// The long analysis is stopped by the newer request and never delivered;
// the worker ends at once even while it works.
TEST(AnalysisWorker, DeliversOnlyTheNewestRequestAndStopsWhenDestroyed) {
    testing::App();
    const auto workspace = std::make_unique<TransformWorkspace>();
    std::vector<std::uint64_t> delivered;
    auto worker = std::make_unique<AnalysisWorker>(
        *workspace, [&](GraphResult result) { delivered.push_back(result.generation); });
    worker->Request(LongBodeRequest(1));
    QTest::qWait(50);  // the long one is at work
    worker->Request({.generation = 2,
                     .command = GraphCommand::kFrequency,
                     .choices = {},
                     .path = kExample,
                     .circuit = nullptr,
                     .file_name = "two_section_lowpass.txt"});
    ASSERT_TRUE(WaitUntil([&] { return !delivered.empty(); }, 30000));
    QTest::qWait(kWorkerMs);
    EXPECT_THAT(delivered, ElementsAre(2u));

    worker->Request(LongBodeRequest(3));
    QTest::qWait(50);
    worker.reset();  // returns once the long analysis has stopped
    QTest::qWait(kWorkerMs);
    EXPECT_THAT(delivered, ElementsAre(2u)) << "nothing arrives from a worker that is gone";
}

// What the window retires is freed by the worker, not on the window's thread.
TEST(AnalysisWorker, FreesRetiredValuesOnItsOwnThread) {
    testing::App();
    struct Marker {
        std::atomic<std::thread::id>* freed_on;
        ~Marker() { *freed_on = std::this_thread::get_id(); }
    };
    std::atomic<std::thread::id> freed_on;
    const auto workspace = std::make_unique<TransformWorkspace>();
    AnalysisWorker worker(*workspace, [](GraphResult) {});
    worker.Retire(std::make_shared<const Marker>(&freed_on));
    ASSERT_TRUE(WaitUntil([&] { return freed_on.load() != std::thread::id(); }));
    EXPECT_NE(freed_on.load(), std::this_thread::get_id());
}

}  // namespace
}  // namespace vesk
