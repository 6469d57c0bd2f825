// What the window draws besides the file's curve: a limit file's limit
// lines with the verdict in the readout and the band of the toleranced parts,
// files compared with it, and the curve before the last edit as a trace.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <fstream>

#include "app/window/yield_band.h"
#include "app/window/window_commands.h"
#include "circuit/limit_file_reader.h"
#include "plot/backdrop.h"
#include "plot/legend.h"
#include "plot/recording_canvas.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::kExample;
using testing::kLadder;
using testing::WindowTest;

// The example circuit and its limit file, both read from the source tree; the first test expects
// this limit file to pass in full for this circuit, and kStrictLimits below to fail on its second
// line.
const std::string kChebyshev = VESK_SOURCE_DIR "/examples/chebyshev_lowpass.txt";
const std::string kChebyshevLimits = VESK_SOURCE_DIR "/examples/chebyshev_lowpass.limits";
// Asks 60 dB from 2.5 kHz where the fifth order reaches about 53.
const std::string kStrictLimits = "level max 1.5 from 0 to 1k\nlevel min 60 from 2.5k to 100k\n";

// Renders a colour as the pen entry a listed picture is searched for, so that a colour can be
// found among the picture's text entries.
std::string PenOf(Color color) {
    return "pen " + std::to_string(color.r) + ' ' + std::to_string(color.g) + ' ' + std::to_string(color.b);
}

// True when any entry of the listed picture equals the pen entry for `color`, that is, when
// anything at all was drawn in that colour; it says nothing about where or how much.
bool Draws(const std::vector<std::string>& picture, Color color) {
    return std::find(picture.begin(), picture.end(), PenOf(color)) != picture.end();
}

// The example's text with a 5 % tolerance on every capacitor.
std::string WithTolerances(const std::string& path) {
    // The prefix test rfind(..., 0) == 0 matches only lines that begin with "C1 ", so the copy
    // carries tolerances only if the file names its capacitors that way; every line, changed or
    // not, is copied with a newline after it.
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("C1 ", 0) == 0) line += " tol 5%";
        text += line + "\n";
    }
    return text;
}

// Adds the steps these tests repeat to the window fixture: showing a file's frequency graph,
// opening a limit file through the scripted chooser, triggering an action and waiting, and drawing
// the expected picture without the window.
class ExtrasTest : public WindowTest {
protected:
    void Show(const std::string& path) { RunWith(dialog_->frequencyButton(), path); }
    // The path is queued before the trigger because the action's chooser takes the next scripted
    // answer; WaitForWork then lets the window finish redrawing with the limits.
    void OpenLimitFile(const std::string& path) {
        user_.files_to_open.push_back(path);
        dialog_->openLimitFileAction()->trigger();
        WaitForWork();
    }
    void Trigger(QAction* action) {
        action->trigger();
        WaitForWork();
    }
    // The frequency picture of `path` drawn directly with these options.
    std::vector<std::string> Drawn(const std::string& path, FrequencyViewOptions options,
                                   std::span<const ComparedAnalysis> compared = {}) {
        // Reads and analyses the file with only the level graph requested, then draws it straight
        // through DrawFrequencyView; the window's picture is compared with this one entry by
        // entry, so the file name and min_level_span must be filled in exactly as the window fills
        // them.
        std::vector<Warning> warnings;
        const auto circuit = ReadCommandFile(path, warnings);
        EXPECT_FALSE(circuit.refused());
        const auto analysis = AnalyseFrequency(*circuit.value(), FrequencyRequest{.level_graph = true});
        options.file_name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
        options.min_level_span = 1.0;
        return ListPicture(RecordPicture([&](Canvas& canvas) { DrawFrequencyView(analysis.value(), options, canvas, compared); }));
    }
    std::string Readout() const { return dialog_->readout()->text().toStdString(); }
};

// The shown picture must equal a direct drawing whose only extra option is the limit file's lines,
// so the window adds nothing else for a limit file and shows no message.
TEST_F(ExtrasTest, ALimitFilesLinesAreDrawnWithItsVerdict) {
    Show(kChebyshev);
    OpenLimitFile(kChebyshevLimits);
    // std::get throws if ReadLimitFile returned its other alternative, which ends the test with an
    // error.
    const auto limit_file = std::get<LimitFile>(ReadLimitFile(kChebyshevLimits));
    EXPECT_EQ(ShownPicture(), Drawn(kChebyshev, {.limits = limit_file.lines}));
    EXPECT_EQ(Readout(), "仕様 合格 (5/5)");
    EXPECT_TRUE(user_.messages.empty());
}

TEST_F(ExtrasTest, ABrokenLimitIsNamedInTheReadout) {
    Show(kChebyshev);
    OpenLimitFile(WriteFile("strict.limits", kStrictLimits));
    // Only the start of the readout is pinned, as a prefix test, because the level it names
    // follows; it must be the failing verdict, counting 1 of 2, and naming the second line of
    // kStrictLimits, the 60 dB minimum.
    EXPECT_EQ(Readout().rfind("仕様 不合格 (1/2): 2 行目 level min 60 dB を ", 0), 0u) << Readout();
    EXPECT_NE(Readout().find(" 下回る"), std::string::npos) << Readout();
}

TEST_F(ExtrasTest, AnUnreadableLimitFileIsToldAndTheShownOneStays) {
    Show(kChebyshev);
    OpenLimitFile(kChebyshevLimits);
    const std::vector<std::string> before = ShownPicture();
    // The word after "level" is not one the reader takes, so reading this file fails.
    const std::string bad = WriteFile("bad.limits", "level sideways 3 from 0 to 1k\n");
    OpenLimitFile(bad);
    ASSERT_EQ(user_.messages.size(), 1u);
    // The single message begins with the bad file's path followed by ":1: ", while the picture and
    // the limit file already held stay as they were.
    EXPECT_EQ(user_.messages.front().rfind(bad + ":1: ", 0), 0u) << user_.messages.front();
    EXPECT_EQ(ShownPicture(), before);
    EXPECT_NE(dialog_->extras().limit_file, nullptr);
}

// The band colour must be absent for the example without tolerances and present for its toleranced
// copy; unchecking the yield band action removes it, and clearing the extras brings back the
// file's own picture and an empty readout, so it also drops the limits.
TEST_F(ExtrasTest, TheYieldBandIsDrawnWhereTheFileHasTolerancesAndCanBeTurnedOff) {
    Show(kChebyshev);
    OpenLimitFile(kChebyshevLimits);
    EXPECT_FALSE(Draws(ShownPicture(), kBandColor)) << "no tolerances, no band";
    Show(WriteFile("toleranced.txt", WithTolerances(kChebyshev)));
    EXPECT_TRUE(Draws(ShownPicture(), kBandColor));
    Trigger(dialog_->yieldBandAction());
    EXPECT_FALSE(dialog_->yieldBandAction()->isChecked());
    EXPECT_FALSE(Draws(ShownPicture(), kBandColor));
    Trigger(dialog_->clearExtrasAction());
    EXPECT_EQ(ShownPicture(), testing::ExpectedFrequencyPicture(PathOf("toleranced.txt")));
    EXPECT_EQ(Readout(), "");
}

TEST(YieldBand, SpansTheRunsAndIsTheSameEveryTime) {
    // This test has no fixture, so the toleranced copy goes into gtest's temporary folder.
    const std::string path = ::testing::TempDir() + "toleranced.txt";
    std::ofstream(path) << WithTolerances(kChebyshev);
    std::vector<Warning> warnings;
    const auto circuit = ReadCommandFile(path, warnings);
    ASSERT_FALSE(circuit.refused());
    const FrequencyRequest request{.level_graph = true};
    // The quantity read is the first panel of the level row, the same reading the level view
    // draws.
    const QuantityReading& level = ViewRowOf(FrequencyView::kLevel).panels.front().value;
    const auto band = YieldBand(*circuit.value(), request, level, 20, {});
    ASSERT_TRUE(band);
    // One low and one high value per point, and at every point low must not exceed high; at least
    // one point must be wider than 1 dB.
    ASSERT_EQ(band->low.size(), 1001u);
    bool somewhere_wide = false;
    for (std::size_t b = 0; b < band->low.size(); ++b) {
        ASSERT_LE(band->low[b], band->high[b]) << b;
        somewhere_wide = somewhere_wide || band->high[b] - band->low[b] > 1.0;
    }
    EXPECT_TRUE(somewhere_wide) << "5 % capacitors move the stopband by more than 1 dB";
    // A second call with the same arguments must give identical vectors, so the band does not
    // change from one call to the next; without tolerances YieldBand returns an empty result.
    const auto again = YieldBand(*circuit.value(), request, level, 20, {});
    EXPECT_EQ(again->low, band->low);
    EXPECT_EQ(again->high, band->high);
    std::vector<Warning> none;
    EXPECT_FALSE(YieldBand(*ReadCommandFile(kChebyshev, none).value(), request, level, 20, {}))
        << "nothing varies without tolerances";
}

TEST_F(ExtrasTest, ComparedFilesAreDrawnAsTheCommandLineComparesThem) {
    Show(kChebyshev);
    user_.files_to_open.push_back(kExample);
    // The compare action's chooser takes kExample from the queue; the current file stays the
    // Chebyshev example.
    Trigger(dialog_->compareAction());
    std::vector<Warning> warnings;
    const auto other = AnalyseFrequency(*ReadCommandFile(kExample, warnings).value(), FrequencyRequest{.level_graph = true});
    // The label is the compared file's base name, which must match the label the window gives it
    // for the pictures to be equal; kCurveColors[1] is the colour expected for the second curve.
    const ComparedAnalysis compared[] = {{&other.value(), "two_section_lowpass.txt"}};
    EXPECT_EQ(ShownPicture(), Drawn(kChebyshev, {}, compared));
    EXPECT_TRUE(Draws(ShownPicture(), kCurveColors[1]));
}

// sendEvent delivers both events synchronously, so the stack-held mime data outlives them; only
// the drop's acceptance is checked here.
void Drop(QWidget* target, const std::string& file, Qt::KeyboardModifiers modifiers) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

// A Ctrl drop leaves the current file as it is and adds the dropped path as the only compared
// file; a plain drop makes it the current file.
TEST_F(ExtrasTest, ACtrlDropComparesAndAPlainDropOpens) {
    Show(kChebyshev);
    Drop(dialog_.get(), kExample, Qt::ControlModifier);
    WaitForWork();
    EXPECT_EQ(dialog_->currentFile(), kChebyshev);
    EXPECT_EQ(dialog_->extras().compared_paths, std::vector<std::string>{kExample});
    EXPECT_TRUE(Draws(ShownPicture(), kCurveColors[1]));
    Drop(dialog_.get(), kExample, Qt::NoModifier);
    WaitForWork();
    EXPECT_EQ(dialog_->currentFile(), kExample);
}

class TraceTest : public ExtrasTest {
protected:
    void Edit(const std::string& path, const std::string& text) {
        // The spy exists before the write, so the redraw set off by the change on disk is counted;
        // the wait then covers the rest of the window's work.
        QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
        std::ofstream(path, std::ios::trunc) << text;
        ASSERT_TRUE(testing::WaitUntil([&] { return shown.count() > 0; }));
        WaitForWork();
    }
    // The same ladder as kLadder with L1 doubled from 0.001 to 0.002, so the new curve differs
    // from the one left as a trace.
    const std::string edited_ = "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\ngain_hosei 0\n"
                                "begin\ntype 4\nL1 0.002\nend\nbegin\ntype 3\nC1 1e-6\nend\n";
};

TEST_F(TraceTest, AnEditLeavesThePreviousCurveFaintlyBehindTheNewOne) {
    const std::string path = WriteFile("followed.txt", kLadder);
    Show(path);
    EXPECT_FALSE(Draws(ShownPicture(), kTraceColor));
    std::vector<Warning> warnings;
    // Analysed before the edit, so it holds the curve of the old text, which the window must draw
    // as the trace behind the new curve.
    const auto before = AnalyseFrequency(*ReadCommandFile(path, warnings).value(), FrequencyRequest{.level_graph = true});
    Edit(path, edited_);
    EXPECT_EQ(ShownPicture(), Drawn(path, {.trace = &before.value()}));
    // Turned off, the picture is the file's own.
    Trigger(dialog_->traceAction());
    EXPECT_EQ(ShownPicture(), testing::ExpectedFrequencyPicture(path));
}

TEST_F(TraceTest, AnotherFileLeavesNoTrace) {
    const std::string path = WriteFile("followed.txt", kLadder);
    Show(path);
    Edit(path, edited_);
    ASSERT_TRUE(Draws(ShownPicture(), kTraceColor));
    // Showing another file must leave kExample's own picture with no trace colour, although the
    // followed file had one.
    Show(kExample);
    EXPECT_EQ(ShownPicture(), testing::ExpectedFrequencyPicture(kExample));
}

}  // namespace
}  // namespace vesk
