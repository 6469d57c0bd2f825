// Whatever the window read before, it shows what the file says: each file is
// read into a fresh record, so the window and the command line (a fresh
// record, the same core functions) give the same messages, values and
// picture for the same file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "analysis/read_and_analyse.h"
#include "app/window/refusal_text.h"
#include "circuit/messages.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::kLadder;
using testing::Samples;
using testing::WaitUntil;
using testing::WindowTest;

// The settings of kLadder without its two sections.
const std::string kSettings = "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\n";
// Two sections, a type 4 with L1 and a type 3 with C1. Most cases read this after a file that had
// more, so anything left from the earlier read would show in the messages, values or picture.
const std::string kTwoSections = "begin\ntype 4\nL1 0.001\nend\nbegin\ntype 3\nC1 1e-6\nend\n";
// The same two types with other values, plus a third section. Reading kTwoSections after this
// checks that the record keeps no third section from the earlier read.
const std::string kThreeSections = "begin\ntype 4\nL1 0.002\nend\nbegin\ntype 3\nC1 2e-6\nend\n"
                                   "begin\ntype 4\nL1 0.003\nend\n";
// kLadder with a sampling period of 10 and eight samples. The waveform cases then read kLadder +
// Samples(8) without the period, so a period kept from before would change the result.
const std::string kWave = kLadder + "sampling_period 10\n" + Samples(8);

// kChooser runs a command on a newly chosen path. kFollowedSave rewrites the file the window last
// read, and the test waits for the window to read it again by itself.
enum class Reading { kChooser, kFollowedSave };

// One case: a first read that must draw, then a second read whose result is compared with the
// command line's result for the same file.
struct FreshReadCase {
    const char* name;
    GraphCommand before_command;
    std::string before;  // the file the window read first
    GraphCommand command;
    std::string file;    // then this one, in the same path when followed
    Reading reading;
};

// Lets gtest print a failing parameter by its case name instead of its bytes.
void PrintTo(const FreshReadCase& c, std::ostream* os) { *os << c.name; }

// In most cases the second file lacks something the first had: gain_hosei, a section, a value, the
// vertical-axis settings, f_min, the sampling period or samples. A followed case keeps one
// command, which the test asserts.
std::vector<FreshReadCase> FreshReadCases() {
    using enum GraphCommand;
    return {
        {"AFollowedFileLosesItsGainCorrection", kFrequency, kSettings + "gain_hosei 6\n" + kTwoSections, kFrequency,
         kSettings + kTwoSections, Reading::kFollowedSave},
        {"AFileLosesItsGainCorrection", kFrequency, kSettings + "gain_hosei 6\n" + kTwoSections, kFrequency,
         kSettings + kTwoSections, Reading::kChooser},
        {"FewerSectionsThanBefore", kFrequency, kSettings + kThreeSections, kFrequency, kSettings + kTwoSections,
         Reading::kFollowedSave},
        {"ASectionThatNamesOnlyItsType", kFrequency, kLadder, kFrequency,
         kSettings + "begin\ntype 4\nend\nbegin\ntype 3\nC1 1e-6\nend\n", Reading::kChooser},
        {"AWaveformWithoutPeriodAfterOneWithIt", kWaveform, kWave, kWaveform, kLadder + Samples(8),
         Reading::kChooser},
        {"AFollowedWaveformLosesItsPeriod", kWaveform, kWave, kWaveform, kLadder + Samples(8),
         Reading::kFollowedSave},
        {"AFileWithoutVerticalAxis", kFrequency, kLadder, kFrequency, "f_min 10\nf_max 20000\n" + kTwoSections,
         Reading::kChooser},
        {"AFileWithoutLowerEnd", kFrequency, kLadder, kFrequency, "f_max 5000\nY_max 60\nY_memori 10\n" + kTwoSections,
         Reading::kChooser},
        {"FewerSamplesThanBefore", kWaveform, kLadder + "sampling_period 10\n" + Samples(12), kWaveform,
         kLadder + "sampling_period 10\n" + Samples(6), Reading::kFollowedSave},
        {"AWaveformWithoutSamplesAfterOneWithThem", kFrequency, kWave, kWaveform,
         kLadder + "sampling_period 10\n", Reading::kChooser},
    };
}

// What the command line makes of `path`: a fresh record, the core's read and
// analysis, the graph the window draws by default.
struct CommandLineResult {
    // The notices of the read, in the order the sink receives them, worded as the window words
    // them.
    std::vector<std::string> messages;
    std::vector<std::string> picture;  // empty when refused
    GraphValues values;
};

// The notices as the window words them, so that both flows compare alike.
NoticeSink Keep(CommandLineResult& result) {
    // The sink holds `result` by reference, so it may only be called while that result lives, as
    // it is inside CommandLineFrequency and CommandLineWaveform.
    return [&result](const Notice& notice) {
        result.messages.push_back(std::visit([](const auto& n) { return WindowText(n); }, notice));
    };
}

// Reads with the level graph on and the chain off, the options the window's default level view
// uses. The file name passed in is drawn into the picture.
CommandLineResult CommandLineFrequency(const std::string& path, const std::string& file_name) {
    CommandLineResult result;
    // A new record for each call, so no earlier read can leave values in it.
    const auto record = std::make_unique<CircuitDescription>();
    const auto outcome = ReadAndAnalyseFrequency(path, *record, {.sweep = {}, .level_graph = true, .chain = false},
                                                 Keep(result));
    // On refusal only the messages are filled: the picture stays empty, and the test takes that as
    // the sign of a refused file.
    if (outcome.refused()) return result;
    const FrequencyViewOptions options{
        .view = FrequencyView::kLevel, .file_name = file_name, .ymin = {}, .ymax = {}, .limits = {}, .min_level_span = 1.0};
    // Records the drawing and lists it as strings, so it compares entry for entry with what
    // ShownPicture lists.
    result.picture =
        ListPicture(RecordPicture([&](Canvas& canvas) { DrawFrequencyView(outcome.value(), options, canvas); }));
    result.values = FrequencyGraphValues{outcome.value(), FrequencyView::kLevel, {}, {}, {}};
    return result;
}

// Like CommandLineFrequency, but it also gets a new TransformWorkspace, so nothing from an earlier
// transform carries over.
CommandLineResult CommandLineWaveform(const std::string& path) {
    CommandLineResult result;
    const auto record = std::make_unique<CircuitDescription>();
    const auto workspace = std::make_unique<TransformWorkspace>();
    const auto outcome = ReadAndAnalyseWaveform(path, *record, *workspace,
                                                Keep(result));
    if (outcome.refused()) return result;
    result.picture = ListPicture(RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(outcome.value(), canvas); }));
    result.values = KeepWaveformValues(outcome.value());
    return result;
}

// The values behind both graphs, exactly.
void ExpectSameValues(const GraphValues& window, const GraphValues& command_line) {
    // Both sides must hold the same alternative. ASSERT stops here, before a mismatched std::get
    // would throw.
    ASSERT_EQ(window.index(), command_line.index());
    // For the frequency graph only the sweep frequencies and levels are compared, the data of the
    // level view.
    if (const auto* frequency = std::get_if<FrequencyGraphValues>(&window)) {
        const FrequencyAnalysis& expected = std::get<FrequencyGraphValues>(command_line).analysis;
        EXPECT_EQ(frequency->analysis.frequencies, expected.frequencies);
        EXPECT_EQ(frequency->analysis.levels, expected.levels);
        return;
    }
    // Otherwise both sides hold waveform values. The period, input and output must be exactly
    // equal, with no tolerance.
    const auto& wave = std::get<WaveformGraphValues>(window);
    const auto& expected = std::get<WaveformGraphValues>(command_line);
    EXPECT_EQ(wave.sampling_period, expected.sampling_period);
    EXPECT_EQ(wave.input, expected.input);
    EXPECT_EQ(wave.output, expected.output);
}

class FreshReadTest : public WindowTest, public ::testing::WithParamInterface<FreshReadCase> {
protected:
    // The command line's picture of the file alone, without the trace of
    // the curve before a followed edit.
    FreshReadTest() { dialog_->traceAction()->setChecked(false); }
    // Any command other than kFrequency is given the waveform button.
    QPushButton* Button(GraphCommand command) {
        return command == GraphCommand::kFrequency ? dialog_->frequencyButton() : dialog_->waveformButton();
    }
};

TEST_P(FreshReadTest, TheWindowShowsWhatTheCommandLineShows) {
    const FreshReadCase& c = GetParam();
    // The first file is always before.txt. A followed case rewrites that same name, so the window
    // reads the path it last read again.
    const std::string before = WriteFile("before.txt", c.before);
    RunWith(Button(c.before_command), before);
    // Without a first picture, the check that a refused second file keeps the graph would prove
    // nothing.
    ASSERT_NE(dialog_->picture(), nullptr) << "the first file draws";
    const std::vector<std::string> first_picture = ShownPicture();
    // Clears what the first read said, so only the second read's messages are compared.
    user_.messages.clear();

    std::string path;
    if (c.reading == Reading::kChooser) {
        path = WriteFile("file.txt", c.file);
        RunWith(Button(c.command), path);
    } else {
        // A rewritten file is read again with the command that read it before, so a case that
        // changes command can only use the chooser.
        ASSERT_EQ(c.command, c.before_command) << "a followed file keeps its command";
        // The spy exists before the write, so a workFinished from the reread cannot be missed.
        QSignalSpy finished(dialog_.get(), &CVeskDlg::workFinished);
        path = WriteFile("before.txt", c.file);
        ASSERT_TRUE(WaitUntil([&] { return finished.count() > 0; }, 10000));
        WaitForWork();
    }

    // The file name is what follows the last '/'. With no '/', rfind gives npos, and npos + 1
    // wraps to 0, so the whole path is used.
    const CommandLineResult expected = c.command == GraphCommand::kFrequency
                                           ? CommandLineFrequency(path, path.substr(path.rfind('/') + 1))
                                           : CommandLineWaveform(path);
    EXPECT_EQ(user_.messages, expected.messages);
    // An empty expected picture means the command line refused the file. The window must then
    // still show the first file's graph.
    if (expected.picture.empty()) {
        EXPECT_EQ(ShownPicture(), first_picture) << "a refused file keeps the graph on show";
        return;
    }
    EXPECT_EQ(ShownPicture(), expected.picture);
    ASSERT_NE(dialog_->graphValues(), nullptr);
    ExpectSameValues(*dialog_->graphValues(), expected.values);
}

// Each test is named after its case, so every case name must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Cases, FreshReadTest, ::testing::ValuesIn(FreshReadCases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
