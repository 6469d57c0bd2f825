// Every refusal and warning as each front end words it: the window in its
// described texts (Japanese where it has none), the command line in English
// with the file and, where it concerns one, the line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/cli/refusal_text.h"
#include "app/window/refusal_text.h"

namespace vesk {
namespace {

// Used by the cases whose texts print inf.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One notice with its two expected texts.
struct WordingCase {
    const char* name;
    Notice notice;
    std::string window;
    std::string command_line;  // about the file "c.txt"
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

// Each SweepEnd pairs a frequency with a flag: true words it as the file's f_min or f_max, false
// as --from or --to.
refused::LogSweepEnds LogSweep(bool start_bad, bool stop_bad, refused::SweepEnd start, refused::SweepEnd stop) {
    return {.start_bad = start_bad, .stop_bad = stop_bad, .start = start, .stop = stop};
}

using Fault = refused::LineFault;

// Section 0 is for lines outside any block; other section values are printed as they are.
Notice Malformed(std::int64_t line_number, std::string text, Fault fault, int section = 0) {
    return Refusal{refused::MalformedLine{line_number, std::move(text), fault, section}};
}

// The line text is built from the keyword, and neither wording shows it; only the keyword and the
// faulty word appear.
Notice Annotated(std::int64_t line_number, std::string keyword, refused::AnnotationFault fault, std::string word) {
    return Refusal{refused::BadAnnotation{line_number, keyword + " 1 ...\n", std::move(keyword), fault, std::move(word)}};
}

// The keyword lists that the command line adds after an unknown word or a blank line.
const std::string kTopLevel =
    "outside a block a line holds f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period, begin, "
    "begin_hakei_data or a comment with # in its first column";
const std::string kSectionHolds = "a section holds type, R, L1, C1 and end";

// The window's prefix ends in a space before the parenthesised detail.
const char* const kLogSweep = "対数の掃引には両端とも 0 Hz より大きい有限の周波数が必要です ";
const char* const kLogOption = "vesk: --sweep log needs both ends of the sweep finite and above 0 Hz: ";

// The table must hold every alternative of Refusal and of Warning, as WordingTable checks.
std::vector<WordingCase> WordingCases() {
    return {
        {"FileOpen", Refusal{refused::FileOpen{}}, "file open error",
         "c.txt: cannot open the file (missing, unreadable or not a regular file)"},
        {"MalformedLine", Malformed(12, "F_MAX 10\n", Fault::kUnknownWord), "error : F_MAX 10\n",
         "c.txt:12: unknown keyword in \"F_MAX 10\"; " + kTopLevel},
        {"MalformedBlankLine", Malformed(3, "\n", Fault::kBlankLine), "error : \n",
         "c.txt:3: blank line outside a block; " + kTopLevel},
        {"MalformedIndentedComment", Malformed(5, "  # note\n", Fault::kIndentedComment), "error :   # note\n",
         "c.txt:5: '#' not in the first column in \"  # note\"; a comment starts the line"},
        {"MalformedLastLineWithoutLineFeed", Malformed(1, "end", Fault::kEndOutsideBlock), "error : end",
         "c.txt:1: 'end' outside a block; no section or waveform data block is open"},
        {"MalformedFieldInThirdSection", Malformed(9, "f_max 1\n", Fault::kUnknownField, 3), "error : f_max 1\n",
         "c.txt:9: unknown keyword in section 3: \"f_max 1\"; " + kSectionHolds},
        {"MalformedBlankLineInSection", Malformed(7, "\n", Fault::kBlankInSection, 3), "error : \n",
         "c.txt:7: blank line in section 3; " + kSectionHolds},
        {"MalformedCommentInSection", Malformed(2, "# R 1\n", Fault::kCommentInSection, 1), "error : # R 1\n",
         "c.txt:2: comment in section 1: \"# R 1\"; comments stand outside blocks"},
        {"MalformedBeginInSection", Malformed(4, "begin\n", Fault::kBeginInSection, 2), "error : begin\n",
         "c.txt:4: 'begin' in section 2, which has no 'end' yet"},
        // Code page 932 is shown as UTF-8 by both; quotes, backslashes and
        // control characters are escaped on the command line only.
        {"MalformedLineInCodePage932", Malformed(2, "\x94\x67\x8c\x60 1\n", Fault::kUnknownWord), "error : 波形 1\n",
         "c.txt:2: unknown keyword in \"波形 1\"; " + kTopLevel},
        {"MalformedLineWithQuotesAndControls", Malformed(4, "\ta\"b\\c\rd\x01\x7f\n", Fault::kUnknownWord),
         "error : \ta\"b\\c\rd\x01\x7f\n",
         "c.txt:4: unknown keyword in \"\\ta\\\"b\\\\c\\rd\\x01\\x7F\"; " + kTopLevel},
        {"AnnotationQNotAboveZero", Annotated(5, "L1", refused::AnnotationFault::kQNotAboveZero, "-3"),
         "L1 の注記 (Q, at, tol) が正しくありません: '-3' (5 行目)",
         "c.txt:5: Q needs a number above 0 (inf for lossless), not \"-3\""},
        {"AnnotationNotANumber", Annotated(6, "C1", refused::AnnotationFault::kNotANumber, "abc"),
         "C1 の注記 (Q, at, tol) が正しくありません: 'abc' (6 行目)",
         "c.txt:6: \"abc\" is not a number (plain or with one of f p n u m k M G T, as in 10k)"},
        {"AnnotationAtWithoutNumber", Annotated(7, "L1", refused::AnnotationFault::kMissingNumber, "at"),
         "L1 の注記 (Q, at, tol) が正しくありません: 'at' (7 行目)", "c.txt:7: at needs a number after it"},
        {"AnnotationTolWithoutNumber", Annotated(7, "R", refused::AnnotationFault::kMissingNumber, "tol"),
         "R の注記 (Q, at, tol) が正しくありません: 'tol' (7 行目)",
         "c.txt:7: tol needs a percentage after it, as in tol 5%"},
        {"AnnotationTolOutOfRange", Annotated(8, "R", refused::AnnotationFault::kTolOutOfRange, "150%"),
         "R の注記 (Q, at, tol) が正しくありません: '150%' (8 行目)",
         "c.txt:8: tol needs a percentage from 0% up to, not including, 100%, not \"150%\""},
        {"AnnotationQAfterR", Annotated(9, "R", refused::AnnotationFault::kQNotOnThisField, "Q"),
         "R の注記 (Q, at, tol) が正しくありません: 'Q' (9 行目)", "c.txt:9: Q after R: only L1 and C1 have a Q"},
        {"TooManyElements", Refusal{refused::TooManyElements{1000, 4005}},
         "素子ブロックが多すぎます。素子は 1000 個までです (4005 行目)",
         "c.txt:4005: too many element blocks: a circuit file may hold at most 1000"},
        {"TooManySamples", Refusal{refused::TooManySamples{100000, 100003}},
         "波形データが多すぎます。波形データは 100000 個までです (100003 行目)",
         "c.txt:100003: too many samples: a waveform data block may hold at most 100000"},
        {"ReadError", Refusal{refused::ReadError{}}, "ファイルを最後まで読み込めませんでした",
         "c.txt: read error: the file could not be read to its end"},
        {"BadElementType", Refusal{refused::BadElementType{1, 9}}, "type error i=1 type=9",
         "c.txt: section 2: type 9 is not an element type (1 to 8)"},
        {"BadElementTypeInTheFirstRow", Refusal{refused::BadElementType{0, -3}}, "type error i=0 type=-3",
         "c.txt: section 1: type -3 is not an element type (1 to 8)"},
        {"NoWaveformData", Refusal{refused::NoWaveformData{}}, "波形データが有りません",
         "c.txt: no waveform data: the file holds no samples (begin_hakei_data ... end)"},
        {"NoSamplingPeriod", Refusal{refused::NoSamplingPeriod{}}, "サンプル周期が有りません",
         "c.txt: no sampling period: sampling_period is missing or 0"},
        {"BadVerticalAxis", Refusal{refused::BadVerticalAxis{60.0, -10.0}},
         "縦軸の設定 (Y_max, Y_memori) が正しくありません",
         "c.txt: the level graph's vertical axis cannot be drawn with Y_max 60 and Y_memori -10"},
        {"LogSweepStartGiven", Refusal{LogSweep(true, false, {0.0, false}, {1e6, true})},
         kLogSweep + std::string("(始点 0 Hz)"), kLogOption + std::string("--from is 0")},
        {"LogSweepStartFromTheFile", Refusal{LogSweep(true, false, {-5.0, true}, {1e6, false})},
         kLogSweep + std::string("(始点 -5 Hz: ファイルの f_min)"),
         kLogOption + std::string("the file's f_min is -5 (set --from)")},
        {"LogSweepStopFromTheFile", Refusal{LogSweep(false, true, {10.0, true}, {kInf, true})},
         kLogSweep + std::string("(終点 inf Hz: ファイルの f_max)"),
         kLogOption + std::string("the file's f_max is inf (set --to)")},
        {"LogSweepBothEnds", Refusal{LogSweep(true, true, {0.0, true}, {-1e-3, false})},
         kLogSweep + std::string("(始点 0 Hz: ファイルの f_min、終点 -0.001 Hz)"),
         kLogOption + std::string("the file's f_min is 0 (set --from) and --to is -0.001")},
        {"NoTerminations", Refusal{refused::NoTerminations{4, 3, 5}},
         "終端には最初の素子が直列抵抗 (type 2)、最後の素子が並列抵抗 (type 1) である必要があります",
         "c.txt: --terminations needs the first section a series R (type 2) and the last a shunt R (type 1); "
         "here section 1 is type 4 and section 5 type 3"},
        {"NoTerminationsInAOneSectionFile", Refusal{refused::NoTerminations{2, 2, 1}},
         "終端には最初の素子が直列抵抗 (type 2)、最後の素子が並列抵抗 (type 1) である必要があります",
         "c.txt: --terminations needs the first section a series R (type 2) and the last a shunt R (type 1); "
         "the file has 1 section"},
        {"OddSampleCount", Warning{warned::OddSampleCount{7}}, "波形データが奇数個です、偶数にしてください",
         "c.txt: warning: the waveform data hold an odd number of samples (7); make it even"},
        {"NumberWordReadByItsLeadingDigits", Warning{warned::NumberWord{6, "C1", "10n", 10.0}},
         "'10n' を 10 として読みました (6 行目)", "c.txt:6: '10n' is read as 10"},
        {"NumberWordWithQuoteAndCodePage932", Warning{warned::NumberWord{2, "", "1'\x94\x67\x8c\x60", 1.0}},
         "'1'波形' を 1 として読みました (2 行目)", "c.txt:2: '1\\'波形' is read as 1"},
        {"NumberWordMissing", Warning{warned::NumberWord{3, "L1", "", 0.0}}, "L1 に値がないので 0 として読みました (3 行目)",
         "c.txt:3: L1 has no value; it is read as 0"},
        {"NumberWordReadAsInfinity", Warning{warned::NumberWord{4, "R", "1e999x", kInf}},
         "'1e999x' を inf として読みました (4 行目)", "c.txt:4: '1e999x' is read as inf"},
        {"MoreNumberWords", Warning{warned::MoreNumberWords{99900}}, "ほかに 99900 個の値を先頭の数字だけで読みました",
         "c.txt: warning: 99900 more value words are read by their leading digits"},
        {"NoFrequencyRange", Warning{warned::NoFrequencyRange{}}, "f_min と f_max がともに 0 です",
         "c.txt: warning: f_min and f_max are both 0; the frequency sweep is the single point 0 Hz"},
    };
}

// WindowText is called with the Refusal or the Warning that the notice holds.
std::string WindowWording(const Notice& notice) {
    return std::visit([](const auto& kind) { return WindowText(kind); }, notice);
}

class Wording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(Wording, InTheWindowAndOnTheCommandLine) {
    const WordingCase& c = GetParam();
    EXPECT_EQ(WindowWording(c.notice), c.window);
    EXPECT_EQ(CommandLineText("c.txt", c.notice), c.command_line);
}

// The case name becomes the test name, so each name must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, Wording, ::testing::ValuesIn(WordingCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// The indices of the alternatives seen are collected. Sets as large as the variants mean each
// alternative appears at least once, so a new kind without a case fails here.
TEST(WordingTable, HoldsEveryKindOfRefusalAndWarning) {
    std::set<std::size_t> refusals;
    std::set<std::size_t> warnings;
    for (const WordingCase& c : WordingCases()) {
        if (const auto* refusal = std::get_if<Refusal>(&c.notice)) refusals.insert(refusal->index());
        if (const auto* warning = std::get_if<Warning>(&c.notice)) warnings.insert(warning->index());
    }
    EXPECT_EQ(refusals.size(), std::variant_size_v<Refusal>);
    EXPECT_EQ(warnings.size(), std::variant_size_v<Warning>);
}

// The window has no command-line options to name.
TEST(WindowWording, NamesNoCommandLineOption) {
    for (const WordingCase& c : WordingCases()) {
        // Any "--" in a window text would name a command-line option.
        EXPECT_EQ(WindowWording(c.notice).find("--"), std::string::npos) << c.name;
    }
}

// Why a circuit text cannot be written or a value set in one, on the command
// line: the value named, counted from 1.
struct TextRefusalCase {
    const char* name;
    // Either a write refusal alone, or the edited value together with the edit's refusal.
    std::variant<WriteRefusal, std::pair<EditTarget, EditRefusal>> refusal;
    std::string command_line;
};

void PrintTo(const TextRefusalCase& c, std::ostream* os) { *os << c.name; }

std::pair<EditTarget, EditRefusal> Edit(EditTarget target, EditRefusal refusal) { return {target, refusal}; }

const char* const kLineTooLong = " in place: a line near it is longer than the reader's 1023 characters";

// Section and sample indices count from 0 in the data and from 1 in the text: SectionField{1, L1}
// is worded as section 2, and SampleAt{2} as sample 3.
std::vector<TextRefusalCase> TextRefusalCases() {
    return {
        {"WriteNaNSetting", write_refused::NotANumber{Setting::sampling_period},
         "cannot write sampling_period: it is not a number (NaN)"},
        {"WriteNaNField", write_refused::NotANumber{SectionField{1, Field::L1}},
         "cannot write L1 of section 2: it is not a number (NaN)"},
        {"WriteNaNSample", write_refused::NotANumber{SampleAt{2}}, "cannot write sample 3: it is not a number (NaN)"},
        {"WriteTooManySections", write_refused::TooManySections{1000},
         "too many element blocks: a circuit file may hold at most 1000"},
        {"WriteTooManySamples", write_refused::TooManySamples{100000},
         "too many samples: a waveform data block may hold at most 100000"},
        {"EditNaN", Edit(Setting::f_max, edit_refused::NotANumber{}),
         "cannot set f_max: the value is not a number (NaN)"},
        {"EditNotATypeCode", Edit(SectionField{0, Field::type}, edit_refused::NotATypeCode{2.5}),
         "cannot set type of section 1: a type is a whole number within the int range"},
        {"EditNoSuchSection", Edit(SectionField{2, Field::R}, edit_refused::NoSuchSection{2, 2}),
         "cannot set R of section 3: the file has 2 sections"},
        {"EditNoSectionsAtAll", Edit(SectionField{0, Field::C1}, edit_refused::NoSuchSection{0, 0}),
         "cannot set C1 of section 1: the file has 0 sections"},
        {"EditUnreadable", Edit(Setting::f_min, edit_refused::Unreadable{refused::MalformedLine{2, "x\n"}}),
         "cannot set f_min: the reader refuses the text"},
        {"EditLineTooLong", Edit(SectionField{0, Field::R}, edit_refused::LineTooLong{}),
         "cannot set R of section 1" + std::string(kLineTooLong)},
    };
}

// Picks the CommandLineText overload that fits the alternative held.
std::string CommandLineWording(const TextRefusalCase& c) {
    if (const auto* written = std::get_if<WriteRefusal>(&c.refusal)) return CommandLineText(*written);
    const auto& [target, refusal] = std::get<std::pair<EditTarget, EditRefusal>>(c.refusal);
    return CommandLineText(target, refusal);
}

class TextRefusalWording : public ::testing::TestWithParam<TextRefusalCase> {};

TEST_P(TextRefusalWording, OnTheCommandLine) { EXPECT_EQ(CommandLineWording(GetParam()), GetParam().command_line); }

INSTANTIATE_TEST_SUITE_P(Table, TextRefusalWording, ::testing::ValuesIn(TextRefusalCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// get_if<1> picks the edit pair by its position, and the edit refusal's own index is what gets
// counted.
TEST(TextRefusalTable, HoldsEveryKindOfWriteAndEditRefusal) {
    std::set<std::size_t> writes;
    std::set<std::size_t> edits;
    for (const TextRefusalCase& c : TextRefusalCases()) {
        if (const auto* written = std::get_if<WriteRefusal>(&c.refusal)) writes.insert(written->index());
        if (const auto* edit = std::get_if<1>(&c.refusal)) edits.insert(edit->second.index());
    }
    EXPECT_EQ(writes.size(), std::variant_size_v<WriteRefusal>);
    EXPECT_EQ(edits.size(), std::variant_size_v<EditRefusal>);
}

// Why an output was not written, worded alike by the command line and the
// window.
TEST(OutputFailureWording, NamesThePathAndTheReason) {
    // The fourth value is empty except for NoExporter, whose text is that value alone.
    const struct {
        const char* name;
        OutputFailure failure;
        std::string text;
    } cases[] = {
        {"CannotCreate", {OutputFailureKind::CannotCreate, "out/a.csv", ENOENT, {}},
         "cannot write out/a.csv: " + std::string(std::strerror(ENOENT))},
        {"CannotWrite", {OutputFailureKind::CannotWrite, "a.csv", ENOSPC, {}},
         "cannot write a.csv: " + std::string(std::strerror(ENOSPC))},
        {"CannotWriteStandardOutput", {OutputFailureKind::CannotWrite, "-", EPIPE, {}},
         "cannot write to standard output: " + std::string(std::strerror(EPIPE))},
        {"CannotRename", {OutputFailureKind::CannotRename, "dir", EISDIR, {}},
         "cannot write dir: " + std::string(std::strerror(EISDIR))},
        {"UnknownPictureFormat", {OutputFailureKind::UnknownPictureFormat, "g.jpg", 0, {}},
         "cannot write g.jpg: the picture must be a .png or .svg file"},
        {"EncodingFailed", {OutputFailureKind::EncodingFailed, "g.png", 0, {}},
         "cannot write g.png: the PNG encoder failed"},
        {"NoExporter", {OutputFailureKind::NoExporter, "g.png", 0, "cannot find libvesk_export.so"},
         "cannot find libvesk_export.so"},
    };
    // Printing the case name tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(OutputFailureText(c.failure), c.text) << c.name;
}

}  // namespace
}  // namespace vesk
