// The design dialog: its fields become the words of `vesk design`, checked
// and designed by the command's own code; the window writes the designed
// file where the user chooses and shows it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <sstream>

#include "app/window/design_dlg.h"
#include "app/window/design_fields.h"
#include "circuit/circuit_reader.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::WindowTest;

using Words = std::vector<std::string>;

// The expected words show what the untouched fields mean: butterworth, lowpass, sized by order,
// and no terminations or first branch written.
DesignFields Lowpass() {
    DesignFields fields;
    fields.order = "5";
    fields.cutoff = "1k";
    return fields;
}

struct ArgumentsCase {
    const char* name;
    DesignFields fields;
    Words arguments;
};

// Lets gtest show the case's name in failure messages instead of the struct's bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

// Takes the fields by value, applies the change to the copy and returns it, so each case starts
// from an untouched Lowpass(). The auto parameter makes this a function template, which needs
// C++20.
DesignFields With(DesignFields fields, auto change) {
    change(fields);
    return fields;
}

class DesignArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

// Only the fields the family and kind take become words; the others are
// left out even when they hold something.
TEST_P(DesignArgumentsTest, AreTheWordsOfTheCommand) { EXPECT_EQ(DesignArguments(GetParam().fields), GetParam().arguments); }

// The last argument names each instance after its case, for example
// AreTheWordsOfTheCommand/PlainLowpass.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"PlainLowpass", Lowpass(), {"butterworth", "lowpass", "--order", "5", "--cutoff", "1k"}},
        ArgumentsCase{"FieldsNotTakenAreLeftOut",
                      With(Lowpass(), [](DesignFields& f) {
                          // None of these four are taken by a butterworth lowpass sized by order,
                          // so none of them becomes a word.
                          f.center = "3k";
                          f.ripple = "0.5";
                          f.attenuation = "40";
                          f.stopband = "2k";
                      }),
                      {"butterworth", "lowpass", "--order", "5", "--cutoff", "1k"}},
        ArgumentsCase{"BandpassByStopband",
                      With(Lowpass(), [](DesignFields& f) {
                          f.family = FilterFamily::kChebyshev;
                          f.kind = FilterKind::kBandpass;
                          // Sizing by stopband replaces --order with --stopband and --attenuation.
                          // The expected words also fix their place: before the band's --center
                          // and --bandwidth, with --ripple last.
                          f.by_order = false;
                          f.stopband = "5k";
                          f.attenuation = "30";
                          f.center = "2k";
                          f.bandwidth = "500";
                          f.ripple = "0.5";
                      }),
                      {"chebyshev", "bandpass", "--stopband", "5k", "--attenuation", "30", "--center", "2k",
                       "--bandwidth", "500", "--ripple", "0.5"}},
        ArgumentsCase{"EllipticAlwaysTakesAttenuation",
                      With(Lowpass(), [](DesignFields& f) {
                          // Elliptic takes --attenuation even when sized by order, written between
                          // --order and --cutoff.
                          f.family = FilterFamily::kElliptic;
                          f.attenuation = "50";
                          f.ripple = "0.1";
                      }),
                      {"elliptic", "lowpass", "--order", "5", "--attenuation", "50", "--cutoff", "1k", "--ripple",
                       "0.1"}},
        ArgumentsCase{"TerminationsAndASeriesFirstBranch",
                      With(Lowpass(), [](DesignFields& f) {
                          // Only these three set fields add words, after the frequency words, with
                          // the first branch written as "series".
                          f.source = "600";
                          f.load = "1.2k";
                          f.first = FirstBranch::kSeries;
                      }),
                      {"butterworth", "lowpass", "--order", "5", "--cutoff", "1k", "--source", "600", "--load",
                       "1.2k", "--first", "series"}},
        ArgumentsCase{"AnEmptyOrderIsStillAskedFor", With(Lowpass(), [](DesignFields& f) { f.order.clear(); }),
                      {"butterworth", "lowpass", "--order", "", "--cutoff", "1k"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFromFields, WritesTheCommandsFileWithItsCommandLine) {
    const FieldsDesign design = DesignFromFields(Lowpass());
    ASSERT_TRUE(design.designed()) << design.problem;
    // rfind with position 0 only tries a match at the start, so this is a starts-with test.
    EXPECT_EQ(design.text.rfind("# vesk design butterworth lowpass --order 5 --cutoff 1k\n", 0), 0u) << design.text;
    // It reads back as a circuit file.
    const std::string path = ::testing::TempDir() + "designed.txt";
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path) << design.text;
    CircuitDescription record;
    EXPECT_TRUE(ReadCircuitFile(path, record).ok());
}

struct ProblemCase {
    const char* name;
    DesignFields fields;
    std::string problem;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class DesignProblemTest : public ::testing::TestWithParam<ProblemCase> {};

// A refusal gives no text, and the problem is the command's own message, word for word.
TEST_P(DesignProblemTest, IsTheCommandsWords) {
    const FieldsDesign design = DesignFromFields(GetParam().fields);
    EXPECT_FALSE(design.designed());
    EXPECT_TRUE(design.text.empty());
    EXPECT_EQ(design.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignProblemTest,
    ::testing::Values(
        ProblemCase{"EmptyOrder", With(Lowpass(), [](DesignFields& f) { f.order.clear(); }),
                    "--order needs a whole number, not \"\""},
        ProblemCase{"OrderOutOfRange", With(Lowpass(), [](DesignFields& f) { f.order = "30"; }),
                    "--order needs a whole number from 1 to 20 for butterworth, not 30"},
        ProblemCase{"MissingCutoff", With(Lowpass(), [](DesignFields& f) { f.cutoff.clear(); }),
                    "lowpass needs --cutoff HZ"},
        ProblemCase{"BadNumber", With(Lowpass(), [](DesignFields& f) { f.cutoff = "fast"; }),
                    "--cutoff needs a number of hertz above 0 (plain or with p n u m k M G), not \"fast\""},
        // Refused by the design, not by the check of the words.
        ProblemCase{"LoadOnTheWrongSide",
                    With(Lowpass(), [](DesignFields& f) {
                        // An even order with the default shunt first branch and a load above the
                        // 50 ohm source passes the check of the words but is refused by the
                        // design.
                        f.order = "4";
                        f.load = "100";
                    }),
                    "order 4 with --first shunt needs a load at most the source's 50 ohms, not 100 ohms; use "
                    "--first series or an odd order"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the dialog

class DesignDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the QApplication exists before the dialog's
    // widgets.
    QApplication& app_ = testing::App();  // before any widget
    CDesignDlg dialog_;
};

TEST_F(DesignDialogTest, EnablesTheFieldsTheFamilyAndKindTake) {
    EXPECT_TRUE(dialog_.cutoffField()->isEnabled());
    EXPECT_FALSE(dialog_.centerField()->isEnabled());
    EXPECT_FALSE(dialog_.rippleField()->isEnabled());
    EXPECT_FALSE(dialog_.attenuationField()->isEnabled());
    // The combo boxes are set by enum value cast to an index, so their items must be in the enums'
    // order.
    dialog_.familyBox()->setCurrentIndex(static_cast<int>(FilterFamily::kElliptic));
    EXPECT_TRUE(dialog_.rippleField()->isEnabled());
    EXPECT_TRUE(dialog_.attenuationField()->isEnabled());
    dialog_.familyBox()->setCurrentIndex(static_cast<int>(FilterFamily::kChebyshev));
    dialog_.kindBox()->setCurrentIndex(static_cast<int>(FilterKind::kBandstop));
    EXPECT_FALSE(dialog_.cutoffField()->isEnabled());
    EXPECT_TRUE(dialog_.centerField()->isEnabled());
    EXPECT_TRUE(dialog_.bandwidthField()->isEnabled());
    EXPECT_FALSE(dialog_.attenuationField()->isEnabled());
    // Index 1 switches to sizing by stopband: the order field is disabled, and stopband and
    // attenuation are enabled even for chebyshev.
    dialog_.orderModeBox()->setCurrentIndex(1);
    EXPECT_FALSE(dialog_.orderField()->isEnabled());
    EXPECT_TRUE(dialog_.stopbandField()->isEnabled());
    EXPECT_TRUE(dialog_.attenuationField()->isEnabled());
}

TEST_F(DesignDialogTest, AProblemKeepsTheDialogOpenWithItsWords) {
    dialog_.show();
    // With the cutoff cleared, Design must leave the dialog shown with the command's message and
    // no text. After a fix, it accepts, hides and clears the message.
    dialog_.cutoffField()->clear();
    dialog_.designButton()->click();
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.problemLabel()->text(), QStringLiteral("lowpass needs --cutoff HZ"));
    EXPECT_TRUE(dialog_.DesignedText().empty());
    dialog_.cutoffField()->setText(QStringLiteral("2k"));
    dialog_.designButton()->click();
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog_.problemLabel()->text().isEmpty());
    DesignFields fields = Lowpass();
    fields.cutoff = "2k";
    // The dialog starts with the source field at "50", while Lowpass() leaves it empty, so the
    // expected text is designed with that source added.
    fields.source = "50";
    EXPECT_EQ(dialog_.DesignedText(), DesignFromFields(fields).text);
}

// ---------------------------------------------------------------- the window

using DesignInWindow = WindowTest;

// Reads the whole file in binary mode, so line endings are compared byte for byte.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DesignInWindow, WritesTheDesignedFileAndShowsIt) {
    const std::string text = DesignFromFields(Lowpass()).text;
    // user_ scripts the window's questions: designed_text is what the design dialog returns, and
    // circuit_to_save is the path the save chooser picks.
    user_.designed_text = text;
    user_.circuit_to_save = PathOf("designed.txt");
    dialog_->designAction()->trigger();
    WaitForWork();
    EXPECT_EQ(FileText(PathOf("designed.txt")), text);
    EXPECT_EQ(dialog_->currentFile(), PathOf("designed.txt"));
    EXPECT_EQ(ShownPicture(), testing::ExpectedFrequencyPicture(PathOf("designed.txt")));
    EXPECT_TRUE(user_.messages.empty());
}

TEST_F(DesignInWindow, CancelledWritesNothing) {
    user_.circuit_to_save = PathOf("designed.txt");
    // With no designed text set, the dialog counts as cancelled. In the second trigger the chooser
    // returns no path, so neither trigger writes or opens anything.
    dialog_->designAction()->trigger();  // the dialog cancelled
    user_.designed_text = DesignFromFields(Lowpass()).text;
    user_.circuit_to_save.reset();
    dialog_->designAction()->trigger();  // the chooser cancelled
    WaitForWork();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("designed.txt"))));
    EXPECT_TRUE(dialog_->currentFile().empty());
    EXPECT_EQ(dialog_->picture(), nullptr);
}

TEST_F(DesignInWindow, AnUnwritablePlaceIsToldAndNothingOpens) {
    user_.designed_text = DesignFromFields(Lowpass()).text;
    // The folder does not exist, so writing fails. Exactly one message is expected, and it names
    // the place.
    user_.circuit_to_save = PathOf("no such folder/designed.txt");
    dialog_->designAction()->trigger();
    WaitForWork();
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_NE(user_.messages.front().find("no such folder"), std::string::npos) << user_.messages.front();
    EXPECT_TRUE(dialog_->currentFile().empty());
}

}  // namespace
}  // namespace vesk
