// Reading values off the graph with the pointer, and the view and sweep
// controls beside the buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "app/window/graph_controls.h"
#include "app/window/graph_readout.h"
#include "app/window/graph_view.h"
#include "circuit/circuit_reader.h"
#include "plot/axis.h"
#include "plot/engineering_frame.h"
#include "plot/frequency_views.h"
#include "plot/recording_canvas.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kExample;
using testing::kLadder;
using testing::Samples;
using testing::WindowTest;

// ---------------------------------------------------------------- columns

// The columns of the view as its drawing placed the points.
PointColumns DrawnColumns(const FrequencyAnalysis& analysis, FrequencyView view) {
    // Draws the view only to get its geometry, which the lambda stores. The recorded picture
    // itself is thrown away.
    ViewGeometry geometry;
    const FrequencyViewOptions options{.view = view, .file_name = {}, .ymin = {}, .ymax = {}, .limits = {}, .min_level_span = 0.0};
    RecordPicture([&](Canvas& canvas) { geometry = DrawFrequencyView(analysis, options, canvas); });
    return FrequencyPointColumns(geometry);
}

// `expected` is empty where the point (x, y) lies off the plot area.
struct ColumnCase {
    int count;  // sweep points or samples
    int x;
    int y;
    std::optional<int> expected;
};

class LevelColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// With record_sweep set, the frequencies are left at zero; the test expects the columns to come
// from the number of points alone.
TEST_P(LevelColumnTest, ColumnFiftyPlusBIsSweepPointB) {
    const ColumnCase c = GetParam();
    FrequencyAnalysis analysis;
    analysis.record_sweep = true;
    analysis.frequencies.resize(static_cast<std::size_t>(c.count));
    const PointColumns columns = DrawnColumns(analysis, FrequencyView::kLevel);
    const auto b = columns.PointAt(c.x, c.y);
    EXPECT_EQ(b ? std::optional<int>(static_cast<int>(*b)) : std::nullopt, c.expected);
}

// 1001 points, one to a column from 50 to 1050: column 51 is point 1 and column 1050 is point
// 1000. Columns 49 and 1051 and rows 49 and 751 are off the plot. Row 750 still counts, and column
// 500 is point 450.
INSTANTIATE_TEST_SUITE_P(Columns, LevelColumnTest,
                         ::testing::Values(ColumnCase{1001, 50, 400, 0}, ColumnCase{1001, 51, 400, 1},
                                           ColumnCase{1001, 1050, 400, 1000}, ColumnCase{1001, 49, 400, {}},
                                           ColumnCase{1001, 1051, 400, {}}, ColumnCase{1001, 500, 49, {}},
                                           ColumnCase{1001, 500, 751, {}}, ColumnCase{1001, 500, 750, 450}));

// The engineering frame: each point at the column the frequency axis gives
// it, the columns between showing the nearest point; both panels and the
// gap between them belong to the plot area.
TEST(FrequencyViewColumns, EachColumnShowsTheNearestPoint) {
    // Runs over every frequency view, whatever its number of panels.
    for (const ViewRow& row : FrequencyViewRows()) {
        SCOPED_TRACE(row.word);
        FrequencyAnalysis analysis;  // not the record's sweep: the engineering frame
        analysis.ends = {0.0, 1000.0};
        analysis.frequencies = {0.0, 250.0, 1000.0};
        const int panels = static_cast<int>(row.panels.size());
        const PixelBox top = PanelArea(0, panels);
        const PixelBox bottom = PanelArea(panels - 1, panels);
        // The axis spans the top panel's width in pixels, as the drawing's axis does.
        const Axis axis = MakeFrequencyAxis(analysis.ends, analysis.scale, top.right - top.left + 1);
        std::vector<int> drawn;
        // The dereference relies on every point lying within `ends`, which holds for 0, 250 and
        // 1000 Hz.
        for (const double f : analysis.frequencies) drawn.push_back(*FrequencyColumn(axis, f));
        ASSERT_EQ(drawn.front(), top.left);
        ASSERT_EQ(drawn.back(), top.right);

        const PointColumns columns = DrawnColumns(analysis, row.view);
        const int y = (top.top + bottom.bottom) / 2;
        const auto point = [&](int x, int at_y) {
            const auto b = columns.PointAt(x, at_y);
            return b ? static_cast<int>(*b) : -1;
        };
        for (int b = 0; b < 3; ++b) EXPECT_EQ(point(drawn[static_cast<std::size_t>(b)], y), b);
        // The integer midpoint between the first two points' columns. A tie goes to the left
        // point.
        const int halfway = (drawn[0] + drawn[1]) / 2;
        EXPECT_EQ(point(halfway, y), 0) << "halfway or nearer the left point";
        EXPECT_EQ(point(halfway + 1, y), 1);
        EXPECT_EQ(point(drawn[1] + 1, y), 1);
        EXPECT_EQ(point(drawn[2] - 1, y), 2);
        EXPECT_EQ(point(top.left - 1, y), -1);
        EXPECT_EQ(point(top.right + 1, y), -1);
        EXPECT_EQ(point(500, top.top - 1), -1);
        // The last panel's bottom row is still plot area, and the row below it is not.
        EXPECT_EQ(point(500, bottom.bottom), 1);
        EXPECT_EQ(point(500, bottom.bottom + 1), -1);
    }
}

class WaveformColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(WaveformColumnTest, TheSampleWhoseColumnIsNearest) {
    const ColumnCase c = GetParam();
    // WaveformSampleAt needs only the sample count and the pointer point, not the samples
    // themselves.
    EXPECT_EQ(WaveformSampleAt(c.count, c.x, c.y), c.expected);
}

// With 8 samples the columns are 125 apart. Columns 50 and 175 are split at 112.5, so 112 gives
// sample 0 and 113 gives sample 1. Column 1050, past 925, still gives the last sample. 100000
// samples end at 99900, because 1050 has no 100000th sample. With no samples there is nothing to
// show.
INSTANTIATE_TEST_SUITE_P(
    Columns, WaveformColumnTest,
    ::testing::Values(
        // 8 samples at the columns 50, 175, 300, ..., 925.
        ColumnCase{8, 50, 400, 0}, ColumnCase{8, 112, 400, 0}, ColumnCase{8, 113, 400, 1},
        ColumnCase{8, 175, 400, 1}, ColumnCase{8, 1050, 400, 7}, ColumnCase{8, 49, 400, {}},
        ColumnCase{8, 500, 30, {}},
        // 3 samples at 50, 383, 716: halfway goes to the left one.
        ColumnCase{3, 216, 400, 0}, ColumnCase{3, 217, 400, 1}, ColumnCase{3, 1000, 400, 2},
        // 100000 samples, 100 to a column: the first of the column.
        ColumnCase{100000, 50, 400, 0}, ColumnCase{100000, 51, 400, 100}, ColumnCase{100000, 1049, 400, 99900},
        ColumnCase{100000, 1050, 400, 99900},
        // More columns than samples.
        ColumnCase{1, 700, 400, 0}, ColumnCase{0, 700, 400, {}}));

// ---------------------------------------------------------------- the readout line

// The numbers of a readout line after each "name = ".
// The numbers after "= " with their SI prefix applied: "f = 1.5 kHz" is 1500.
std::vector<double> NumbersOf(const QString& line) {
    std::vector<double> numbers;
    // Group 1 is the number and group 2 an optional SI prefix before Hz, s or Ω. "6 dB" and "-45
    // °" don't match the unit part, so those numbers are taken as they stand.
    static const QRegularExpression kValue(QStringLiteral(R"(= (\S+)(?: ([kMmn\x{03BC}]?)(?:Hz|s|\x{03A9}))?)"));
    const std::vector<std::pair<QString, double>> prefixes = {
        {"k", 1e3}, {"M", 1e6}, {"m", 1e-3}, {QStringLiteral("\u03BC"), 1e-6}, {"n", 1e-9}};
    for (auto match = kValue.globalMatch(line); match.hasNext();) {
        const auto m = match.next();
        double factor = 1.0;
        for (const auto& [prefix, value] : prefixes) {
            // An unmatched prefix group captures an empty string, which matches no prefix, so the
            // factor stays 1. For example, "3 ms" gives 3 × 1e-3.
            if (m.captured(2) == prefix) factor = value;
        }
        numbers.push_back(m.captured(1).toDouble() * factor);
    }
    return numbers;
}

// Five significant digits of `expected` (kReadoutDigits).
void ExpectShown(double shown, double expected) {
    // A relative tolerance of 5e-5 matches five significant digits. The 1e-300 keeps the tolerance
    // above zero when `expected` is 0.
    EXPECT_NEAR(shown, expected, std::abs(expected) * 5e-5 + 1e-300) << expected;
}

class ReadoutTest : public WindowTest {
protected:
    // Moves the pointer onto the device pixel where the window shows
    // picture pixel (x, y); returns the picture column found there again,
    // which is x unless the picture is shown smaller than 1:1.
    int PointAt(int x, int y) {
        const PictureMapping mapping = dialog_->graphView()->Mapping();
        // QTest moves the pointer in logical pixels, so the device point is divided by the ratio.
        // Rounding up keeps the logical point from falling in the device pixel before.
        const qreal ratio = dialog_->graphView()->devicePixelRatioF();
        const QPoint device(mapping.DeviceX(x), mapping.DeviceY(y));
        QTest::mouseMove(dialog_->graphView(), QPoint(static_cast<int>(std::ceil(device.x() / ratio)),
                                                      static_cast<int>(std::ceil(device.y() / ratio))));
        // Below 1:1 several picture columns share a device pixel, so the column under the pointer
        // is read back from the mapping.
        return mapping.scale >= 1.0 ? x : mapping.PictureX(device.x());
    }
    QString Readout() const { return dialog_->readout()->text(); }
};

TEST_F(ReadoutTest, TheLevelGraphShowsFrequencyAndLevelOfTheColumn) {
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(kExample, *record).ok());
    // The analysis the window's default level view draws.
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = {}, .level_graph = true});
    ASSERT_FALSE(analysis.refused());
    RunWith(dialog_->frequencyButton(), kExample);
    EXPECT_EQ(Readout(), "");

    const QSize designed = dialog_->DesignedSize();
    // The designed size, a smaller window shown below 1:1, and a larger one shown above it.
    for (const QSize size : {designed, QSize(700, 560), QSize(1500, 1200)}) {
        SCOPED_TRACE(size.width());
        dialog_->resize(size);
        for (const int column : {50, 51, 487, 1049, 1050}) {
            SCOPED_TRACE(column);
            // In the level graph, column 50 + b shows point b, so subtracting 50 gives the sweep
            // index.
            const auto b = static_cast<std::size_t>(PointAt(column, 400) - 50);
            const std::vector<double> numbers = NumbersOf(Readout());
            ASSERT_EQ(numbers.size(), 2u) << Readout().toStdString();
            ExpectShown(numbers[0], analysis.value().frequencies[b]);
            ExpectShown(numbers[1], analysis.value().levels[b]);
            EXPECT_TRUE(Readout().startsWith("f = ")) << Readout().toStdString();
            EXPECT_TRUE(Readout().endsWith(" dB")) << Readout().toStdString();
        }
        // Off the plot area, then off the graph: nothing.
        PointAt(20, 400);
        EXPECT_EQ(Readout(), "");
        PointAt(600, 400);
        EXPECT_NE(Readout(), "");
        QTest::mouseMove(dialog_.get(), dialog_->waveformButton()->geometry().center());
        EXPECT_EQ(Readout(), "");
    }
}

TEST_F(ReadoutTest, TheBodeViewShowsGainAndPhaseOfTheColumn) {
    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(kExample, *record).ok());
    // The Bode view is analysed with the chain and without the level graph.
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = {}, .level_graph = false, .chain = true});
    ASSERT_FALSE(analysis.refused());
    const FrequencyAnalysis& a = analysis.value();
    RunWith(dialog_->frequencyButton(), kExample);
    QComboBox* views = dialog_->graphControls()->viewChooser();
    views->setFocus();
    // One Down moves the chooser from the level view to the Bode view. WaitForWork lets the redraw
    // finish.
    QTest::keyClick(views, Qt::Key_Down);  // level, then bode
    WaitForWork();
    ASSERT_EQ(dialog_->graphControls()->Choices().view, FrequencyView::kBode);

    // The top panel of two. The axis is built over its width, as in the drawing.
    const PixelBox top = PanelArea(0, 2);
    const Axis axis = MakeFrequencyAxis(a.ends, a.scale, top.right - top.left + 1);
    for (const std::size_t b : {std::size_t{0}, std::size_t{300}, std::size_t{1000}}) {
        SCOPED_TRACE(b);
        // Row 600 lies in the phase panel, and the column still selects the same sweep point.
        PointAt(*FrequencyColumn(axis, a.frequencies[b]), 600);  // in the phase panel
        const std::vector<double> numbers = NumbersOf(Readout());
        ASSERT_EQ(numbers.size(), 3u) << Readout().toStdString();
        ExpectShown(numbers[0], a.frequencies[b]);
        // The Bode readout shows gain, the level negated.
        ExpectShown(numbers[1], -a.levels[b]);
        ExpectShown(numbers[2], a.phase_deg[b]);
    }
}

TEST_F(ReadoutTest, TheWaveformGraphShowsTimeInputAndOutputOfTheNearestSample) {
    // A period of 10 makes sample n fall at 10e-6 × n seconds, as the time check below expects.
    const std::string path = WriteFile("wave.txt", kLadder + "sampling_period 10\n" + Samples(8));
    RunWith(dialog_->waveformButton(), path);
    auto record = std::make_unique<CircuitDescription>();
    auto workspace = std::make_unique<TransformWorkspace>();
    ASSERT_TRUE(ReadCircuitFile(path, *record).ok());
    const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(*record), *workspace);
    ASSERT_FALSE(analysis.response.refused());
    const WaveformResponse& response = analysis.response.value();

    // The samples sit at columns 50, 175, 300, 425 and so on. 420 and 430 are both nearest 425, so
    // both give sample 3. 1040 is nearest 925, so it gives sample 7.
    for (const auto& [x, n] : std::vector<std::pair<int, int>>{{50, 0}, {420, 3}, {430, 3}, {1040, 7}}) {
        SCOPED_TRACE(x);
        PointAt(x, 600);
        const std::vector<double> numbers = NumbersOf(Readout());
        ASSERT_EQ(numbers.size(), 3u) << Readout().toStdString();
        ExpectShown(numbers[0], 10e-6 * n);
        ExpectShown(numbers[1], response.input[static_cast<std::size_t>(n)]);
        ExpectShown(numbers[2], response.Output(n));
        EXPECT_TRUE(Readout().startsWith("t = ")) << Readout().toStdString();
    }
}

// What the read warned of stands in the readout line while the pointer reads
// no value, and no message box opens for it; a read without warnings clears it.
TEST_F(ReadoutTest, WordsReadByTheirLeadingDigitsStandInTheReadoutLine) {
    // The section writes R as 1k. The read's warning goes to the readout line, not to
    // user_.messages.
    const std::string path = WriteFile("words.txt", kLadder + "begin\ntype 2\nR 1k\nC1 10n\nend\n");
    RunWith(dialog_->frequencyButton(), path);
    EXPECT_THAT(user_.messages, IsEmpty());
    const QString note = QStringLiteral("'1k' を 1 として読みました (16 行目) ほか 1 件");
    EXPECT_EQ(Readout(), note);
    // A reading replaces the note while the pointer is over the plot. Leaving the graph view
    // brings the note back.
    PointAt(600, 400);
    EXPECT_TRUE(Readout().startsWith("f = ")) << Readout().toStdString();
    QTest::mouseMove(dialog_.get(), dialog_->waveformButton()->geometry().center());
    EXPECT_EQ(Readout(), note);

    // A read of kExample, which gives no warnings, empties the line.
    RunWith(dialog_->frequencyButton(), kExample);
    EXPECT_EQ(Readout(), "");
}

// The frequency graph of a file without f_min and f_max is the point 0 Hz.
TEST_F(ReadoutTest, AnEmptySweepRangeStandsInTheReadoutLine) {
    // The file has the vertical-axis settings and one section but no f_min or f_max. The read is
    // not refused: its notice goes to the readout line.
    const std::string path = WriteFile("range.txt", "Y_max 60\nY_memori 10\nbegin\ntype 2\nR 1\nend\n");
    RunWith(dialog_->frequencyButton(), path);
    EXPECT_THAT(user_.messages, IsEmpty());
    EXPECT_EQ(Readout(), QStringLiteral("f_min と f_max がともに 0 です"));
}

// One sweep point; each view's line is checked against its exact text.
TEST(ReadoutText, EveryViewShowsItsQuantities) {
    FrequencyGraphValues values;
    FrequencyAnalysis& a = values.analysis;
    a.frequencies = {1000.0};
    a.levels = {6.0};
    a.phase_deg = {-45.0};
    a.group_delay_s = {2.5e-6};
    // |3 + 4j| = 5, and atan2(4, 3) is 53.13°, the |Zin| and phase in the impedance line.
    a.input_impedance = {Complex{3.0, 4.0}};
    // With S11 = 0.5, return loss is -20·log10(0.5) = 6.0206 dB and VSWR is (1 + 0.5) / (1 - 0.5)
    // = 3.
    a.chains = {ChainMatrix{{1.0, 0.0}, {100.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}}};  // 100 ohms in series: S11 = 0.5
    const std::vector<std::pair<FrequencyView, std::string>> views = {
        {FrequencyView::kLevel, "f = 1 kHz   level = 6 dB"},
        {FrequencyView::kBode, "f = 1 kHz   gain = -6 dB   phase = -45 \u00B0"},
        {FrequencyView::kDelay, "f = 1 kHz   delay = 2.5 \u03BCs"},
        {FrequencyView::kImpedance, "f = 1 kHz   |Zin| = 5 \u03A9   phase = 53.13 \u00B0"},
        {FrequencyView::kReturnLoss, "f = 1 kHz   return loss = 6.0206 dB   VSWR = 3"},
    };
    for (const auto& [view, text] : views) {
        values.view = view;
        EXPECT_EQ(FrequencyReadout(values, 0), text);
    }
}

// ---------------------------------------------------------------- view and sweep

// What the frequency command draws of `path` with these choices.
std::vector<std::string> ExpectedView(const std::string& path, const FrequencyChoices& choices) {
    // Builds the picture with the command's own steps: a new record, the level graph only for the
    // level view, and the chain when the view needs it.
    auto record = std::make_unique<CircuitDescription>();
    EXPECT_TRUE(ReadCircuitFile(path, *record).ok());
    const auto analysis = AnalyseFrequency(CircuitValuesOf(*record), {.sweep = choices.sweep,
                                                     .level_graph = choices.view == FrequencyView::kLevel,
                                                     .chain = ViewNeedsChain(choices.view)});
    EXPECT_FALSE(analysis.refused());
    // The file name after the last '/', drawn into the picture as the window draws it.
    const FrequencyViewOptions options{.view = choices.view, .file_name = path.substr(path.rfind('/') + 1),
                                       .ymin = {}, .ymax = {}, .limits = {}, .min_level_span = 1.0};
    return ListPicture(RecordPicture([&](Canvas& canvas) { DrawFrequencyView(analysis.value(), options, canvas); }));
}

class ChoicesTest : public WindowTest {
protected:
    // Types `text` into the entry and presses Enter.
    void Enter(QWidget* entry, const QString& text) {
        // Clearing the line edit, or selecting all of the spin box, makes the typed text replace
        // the old value. Return then commits it, and WaitForWork lets any redraw finish.
        entry->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(entry)) line->clear();
        if (auto* spin = qobject_cast<QSpinBox*>(entry)) spin->selectAll();
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
        WaitForWork();
    }
    // Chooses entry `index` of a chooser from the keyboard.
    void Choose(QComboBox* chooser, int index) {
        // Steps one key at a time toward the index. The loops stop at the index, so choosing the
        // current entry presses no key.
        chooser->setFocus();
        while (chooser->currentIndex() < index) QTest::keyClick(chooser, Qt::Key_Down);
        while (chooser->currentIndex() > index) QTest::keyClick(chooser, Qt::Key_Up);
        WaitForWork();
    }
    GraphControls* Controls() const { return dialog_->graphControls(); }
};

TEST_F(ChoicesTest, TheDefaultsDrawTheDescribedGraph) {
    const FrequencyChoices choices = Controls()->Choices();
    // The controls start at the default-constructed choices.
    EXPECT_EQ(choices, FrequencyChoices{});
    RunWith(dialog_->frequencyButton(), kExample);
    EXPECT_EQ(ShownPicture(), testing::ExpectedFrequencyPicture(kExample));
}

// A change draws the record's frequency characteristic at once, even from
// the waveform graph, without reading the file: it may be gone by then.
TEST_F(ChoicesTest, AChangeRedrawsTheRecordAtOnce) {
    const std::string text = kLadder + "sampling_period 10\n" + Samples(8);
    const std::string path = WriteFile("views.txt", text);
    RunWith(dialog_->waveformButton(), path);
    // With the file gone, every redraw below must come from the record already in memory.
    ASSERT_TRUE(QFile::remove(QFile::decodeName(path.c_str())));

    // Counts draws: each change of a choice must draw exactly once.
    QSignalSpy shown(dialog_.get(), &CVeskDlg::graphShown);
    FrequencyChoices choices;
    choices.view = FrequencyView::kBode;
    Choose(Controls()->viewChooser(), 1);
    EXPECT_EQ(shown.count(), 1);
    // A view change from the waveform graph switches the window to the frequency command.
    EXPECT_EQ(dialog_->currentCommand(), GraphCommand::kFrequency);
    choices.sweep.from = 100.0;
    Enter(Controls()->fromEntry(), "100");
    EXPECT_EQ(shown.count(), 2);
    choices.sweep.points = 201;
    Enter(Controls()->pointsEntry(), "201");
    EXPECT_EQ(shown.count(), 3);
    choices.sweep.scale = SweepScale::kLogarithmic;
    Choose(Controls()->scaleChooser(), 1);
    EXPECT_EQ(shown.count(), 4);
    EXPECT_EQ(Controls()->Choices(), choices);
    EXPECT_THAT(user_.messages, IsEmpty()) << "nothing was read";
    EXPECT_EQ(user_.open_choosers, 1) << "Enter in an entry runs no command";
    // Moving on without an edit draws nothing more.
    dialog_->frequencyButton()->setFocus();
    EXPECT_FALSE(dialog_->isWorking());
    EXPECT_EQ(shown.count(), 4);

    // The file is written back only because ExpectedView reads it.
    WriteFile("views.txt", text);  // for the expected picture
    EXPECT_EQ(ShownPicture(), ExpectedView(path, choices));
}

// The return-loss view needs the chain and its ports: the window draws it at
// 50 ohm ports, as freq --view return_loss does without --z0.
TEST_F(ChoicesTest, TheReturnLossViewIsDrawnAtTheDefaultPorts) {
    const std::string path = WriteFile("ports.txt", kLadder);
    RunWith(dialog_->frequencyButton(), path);
    // Finds the return-loss view's place in the rows, so the chooser index follows that order and
    // not a fixed number.
    const auto rows = FrequencyViewRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const ViewRow& r) { return r.view == FrequencyView::kReturnLoss; });
    ASSERT_NE(row, rows.end());
    Choose(Controls()->viewChooser(), static_cast<int>(row - rows.begin()));
    FrequencyChoices choices;
    choices.view = FrequencyView::kReturnLoss;
    ASSERT_EQ(Controls()->Choices(), choices);
    EXPECT_THAT(user_.messages, IsEmpty());
    EXPECT_EQ(ShownPicture(), ExpectedView(path, choices));
}

TEST_F(ChoicesTest, ARefusedSweepTellsOnceAndKeepsTheGraph) {
    RunWith(dialog_->frequencyButton(), kExample);
    const std::vector<std::string> graph = ShownPicture();
    Choose(Controls()->scaleChooser(), 1);  // log from the file's 10 Hz: fine
    const std::vector<std::string> log_graph = ShownPicture();
    EXPECT_NE(log_graph, graph);
    EXPECT_THAT(user_.messages, IsEmpty());

    // A logarithmic sweep from 0 Hz is refused. The focus change that follows commits the entry
    // again, and the message must still appear only once.
    Enter(Controls()->fromEntry(), "0");  // log through zero
    dialog_->waveformButton()->setFocus();  // the entry loses the focus: no second message
    WaitForWork();
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0], "対数の掃引には両端とも 0 Hz より大きい有限の周波数が必要です (始点 0 Hz)");
    // The refusal keeps the last good graph on show.
    EXPECT_EQ(ShownPicture(), log_graph);

    // A valid start of 20 Hz redraws without a new message.
    Enter(Controls()->fromEntry(), "20");
    EXPECT_EQ(user_.messages.size(), 1u);
    EXPECT_NE(ShownPicture(), log_graph);
}

TEST_F(ChoicesTest, EntriesTakeOnlyNumbers) {
    QLineEdit* from = Controls()->fromEntry();
    from->setFocus();
    // The entry drops the 'x' and keeps the digits and the exponent.
    QTest::keyClicks(from, "1x2e3");
    EXPECT_EQ(from->text(), "12e3");
    EXPECT_EQ(SweepEndFromText("12e3"), 12000.0);
    // Spaces around the text and a leading '+' are accepted.
    EXPECT_EQ(SweepEndFromText(" +.5 "), 0.5);
    EXPECT_EQ(SweepEndFromText(""), std::nullopt);
    // The empty text and 1e999, which does not fit in a double, give no end.
    EXPECT_EQ(SweepEndFromText("1e999"), std::nullopt);
}

}  // namespace
}  // namespace vesk
