/*
 * Tests EditValue and EditValues, which set a setting or a section field inside a circuit text in
 * place. A successful edit either replaces the one value word or adds one line. ExpectOnlyChange
 * confirms this by reading the old and new texts into patterned records and comparing them. A
 * refused edit must leave the text byte for byte as it was, and when the reader rejects the text,
 * the refusal carries the reader's own refusal. Several changes made at once must match the same
 * changes made one by one, and a single bad change refuses them all.
 */
#include "circuit/value_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "read_text.h"
#include "records.h"
#include "text_files.h"

namespace vesk {
namespace {

using Limits = std::numeric_limits<double>;

// Reading the edited text gives what reading the old one gives with the one
// value changed, into a record whose values are all its own, so that a key
// the edit named anew or lost would show.
void ExpectOnlyChange(const std::string& before, const std::string& after, const EditTarget& target, double value) {
    // The expected record is the old text read in, with the target's place then set directly
    // through StoreValue. The reread starts from the same pattern, so any key the new text names
    // or drops besides the target makes SameRecord fail.
    auto expected = testing::PatternedRecord();
    ASSERT_TRUE(testing::ReadText(before, *expected).ok());
    StoreValue(*expected, PlaceOf(target), value);
    auto reread = testing::PatternedRecord();
    const ReadResult result = testing::ReadText(after, *reread);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(testing::SameRecord(*expected, *reread));
}

// One successful edit: the text before, what to set, the value, and the exact text after.
struct EditCase {
    const char* name;
    std::string before;
    EditTarget target;
    double value;
    std::string after;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class ValueEditTest : public ::testing::TestWithParam<EditCase> {};

// Inside the sample block, lines are not keywords, and the block ends only at the lower-case end.
// If "f_max 3" counted as a setting, the later-named rule would make it the one edited, and the
// TheSampleBlockUntouched row would fail.
const std::string kSamples = "begin_hakei_data\n1\n\n# not a comment here\nR 5\n2.5 ohm\nEND\nf_max 3\nend\n";
// The three sections have different R values, so editing section 1 shows that only the second
// section is touched.
const std::string kThreeSections = "begin\ntype 1\nR 1\nend\nbegin\ntype 2\nR 2\nend\nbegin\ntype 3\nR 3\nend\n";

// The value is written in shortest form: 1e9 becomes "1e+09" and a type code becomes a whole
// number. The whole old word is replaced, unit letters included, as with "20kHz". Text after the
// word, tabs and CRLF endings stay as they were. A keyword with no value gets a blank and the
// value right after it, and its trailing blanks are kept. A missing field goes just before its
// block's end line, which may be indented and followed by words. A missing setting goes after the
// leading comments and any byte order mark, and a line end is added first if the file has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueEditTest,
    ::testing::Values(
        EditCase{"Setting", "f_min 10\nf_max 20000\n", Setting::f_max, 5e4, "f_min 10\nf_max 50000\n"},
        EditCase{"Field", "begin\ntype 1\nR 50\nend\n", SectionField{0, Field::R}, 0.125,
                 "begin\ntype 1\nR 0.125\nend\n"},
        EditCase{"Type", "begin\ntype 3.9\nR 50\nend\n", SectionField{0, Field::type}, 7.0,
                 "begin\ntype 7\nR 50\nend\n"},
        EditCase{"OnlyTheCountedSection", kThreeSections, SectionField{1, Field::R}, 20.0,
                 "begin\ntype 1\nR 1\nend\nbegin\ntype 2\nR 20\nend\nbegin\ntype 3\nR 3\nend\n"},
        EditCase{"CrLf", "# ladder\r\nf_min 10\r\nbegin\r\ntype 1\r\nR 50\r\nend\r\n", SectionField{0, Field::R},
                 75.0, "# ladder\r\nf_min 10\r\nbegin\r\ntype 1\r\nR 75\r\nend\r\n"},
        EditCase{"TextAfterTheValue", "begin\nR 50 ohm # load\nend\n", SectionField{0, Field::R}, 1e-3,
                 "begin\nR 0.001 ohm # load\nend\n"},
        EditCase{"AnnotationsStay", "begin\ntype 4\nL1 1e-3 Q 80 at 10k tol 5%\r\nend\n", SectionField{0, Field::L1},
                 2e-3, "begin\ntype 4\nL1 0.002 Q 80 at 10k tol 5%\r\nend\n"},
        EditCase{"TheWholeValueWord", "f_max 20kHz\n", Setting::f_max, 2e4, "f_max 20000\n"},
        EditCase{"Tabs", "begin\n\tR\t\t50\t# load\nend\n", SectionField{0, Field::R}, 1e9,
                 "begin\n\tR\t\t1e+09\t# load\nend\n"},
        EditCase{"KeywordWithoutValue", "f_max\nf_min  \n", Setting::f_max, 3.0, "f_max 3\nf_min  \n"},
        EditCase{"KeywordWithBlanksOnly", "f_max  \t\n", Setting::f_max, 3.0, "f_max 3  \t\n"},
        EditCase{"SettingNamedTwiceEditsTheLater", "f_max 1\n# two\nf_max 2 # kept\nbegin\nend\n", Setting::f_max,
                 4.0, "f_max 1\n# two\nf_max 4 # kept\nbegin\nend\n"},
        EditCase{"FieldNamedTwiceEditsTheLater", "begin\nC1 1\nR 1\nC1 2\nend\nbegin\nC1 3\nend\n",
                 SectionField{0, Field::C1}, 5.0, "begin\nC1 1\nR 1\nC1 5\nend\nbegin\nC1 3\nend\n"},
        EditCase{"SettingsAfterTheBlocksCount", "f_max 1\nbegin\nend\nf_max 2\n", Setting::f_max, 4.0,
                 "f_max 1\nbegin\nend\nf_max 4\n"},
        EditCase{"MissingFieldGoesBeforeEnd", "begin\ntype 1\n  end of block\nbegin\nend\n",
                 SectionField{0, Field::C1}, 1e-6, "begin\ntype 1\nC1 1e-06\n  end of block\nbegin\nend\n"},
        EditCase{"MissingFieldInACrLfFile", "begin\r\ntype 1\r\nend\r\n", SectionField{0, Field::L1}, 0.5,
                 "begin\r\ntype 1\r\nL1 0.5\r\nend\r\n"},
        EditCase{"FileEndsInsideTheLastBlock", "begin\nend\nbegin\ntype 1\nR 5", SectionField{1, Field::R}, 7.0,
                 "begin\nend\nbegin\ntype 1\nR 7"},
        EditCase{"MissingFieldOfABlockTheFileEndsIn", "begin\nend\nbegin\ntype 1\nR 5",
                 SectionField{1, Field::L1}, 0.5, "begin\nend\nbegin\ntype 1\nR 5\nL1 0.5\n"},
        EditCase{"MissingFieldOfABlockEndingWithALineFeed", "begin\r\ntype 1\r\n", SectionField{0, Field::L1},
                 0.5, "begin\r\ntype 1\r\nL1 0.5\r\n"},
        EditCase{"MissingSettingGoesAfterTheLeadingComments", "# one\n#two\nbegin\nend\n# three\n",
                 Setting::Y_max, 60.0, "# one\n#two\nY_max 60\nbegin\nend\n# three\n"},
        EditCase{"MissingSettingWithoutComments", "f_min 1\r\n", Setting::sampling_period, 10.0,
                 "sampling_period 10\r\nf_min 1\r\n"},
        EditCase{"MissingSettingAfterAByteOrderMark", "\xEF\xBB\xBF# c\nbegin\nend\n", Setting::f_min, 1.0,
                 "\xEF\xBB\xBF# c\nf_min 1\nbegin\nend\n"},
        EditCase{"MissingSettingInAFileOfCommentsOnly", "# only a comment", Setting::f_min, 1.0,
                 "# only a comment\nf_min 1\n"},
        EditCase{"MissingSettingInAnEmptyFile", "", Setting::gain_hosei, -3.0, "gain_hosei -3\n"},
        EditCase{"MissingSettingInAFileOfAByteOrderMark", "\xEF\xBB\xBF", Setting::f_min, 1.0,
                 "\xEF\xBB\xBF" "f_min 1\n"},
        EditCase{"TheSampleBlockUntouched", "f_max 1\n" + kSamples, Setting::f_max, 2.0, "f_max 2\n" + kSamples},
        EditCase{"FieldBeforeTheSampleBlock", "begin\nR 1\nend\n" + kSamples, SectionField{0, Field::C1}, 2.0,
                 "begin\nR 1\nC1 2\nend\n" + kSamples},
        EditCase{"NegativeZero", "begin\nR 1\nend\n", SectionField{0, Field::R}, -0.0, "begin\nR -0\nend\n"},
        EditCase{"Infinity", "f_max 1\n", Setting::f_max, -Limits::infinity(), "f_max -1e999\n"},
        EditCase{"Subnormal", "f_max 1\n", Setting::f_max, Limits::denorm_min(), "f_max 5e-324\n"},
        EditCase{"LargestDouble", "f_max 1\n", Setting::f_max, Limits::max(), "f_max 1.7976931348623157e+308\n"},
        EditCase{"ValueEndsAtANul", std::string("f_max 1\0 2\n", 11), Setting::f_max, 3.0,
                 std::string("f_max 3\0 2\n", 11)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(ValueEditTest, ChangesOnlyTheValueWordOrAddsOneLine) {
    const EditCase& c = GetParam();
    std::string text = c.before;
    // EditValue changes text in place and reports success through its result.
    const EditResult result = EditValue(text, c.target, c.value);
    ASSERT_TRUE(result.ok());
    // The exact text is checked first; the reread below then checks that the new text means what
    // the edit intended.
    EXPECT_EQ(text, c.after);
    ExpectOnlyChange(c.before, text, c.target, c.value);
}

TEST(ValueEditTest, EditsTheExampleFilesInPlace) {
    // In each example file the three edits build on one another, and before is copied again each
    // time so that every check covers a single edit.
    for (const char* name : {"two_section_lowpass.txt", "butterworth_lowpass.txt", "square_wave_lowpass.txt"}) {
        SCOPED_TRACE(name);
        std::string text = testing::ReadFile(std::string(VESK_SOURCE_DIR "/examples/") + name);
        ASSERT_FALSE(text.empty());
        for (const EditTarget target : {EditTarget{Setting::f_max}, EditTarget{SectionField{0, Field::L1}},
                                        EditTarget{SectionField{1, Field::R}}}) {
            const std::string before = text;
            // In double arithmetic 0.1 + 0.2 is not 0.3, so the written text needs all 17
            // significant digits for the reread to match.
            ASSERT_TRUE(EditValue(text, target, 0.1 + 0.2).ok());
            ExpectOnlyChange(before, text, target, 0.1 + 0.2);
        }
    }
}

// One refused edit and the refusal it must give.
struct RefusalCase {
    const char* name;
    std::string text;
    EditTarget target;
    double value;
    EditRefusal refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class ValueEditRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A line the reader cuts after its 1023rd character: "R 5", blanks, and "L1"
// fill it, and the next line begins with "C1". A longer value would move the
// cut into "L1".
const std::string kCutLine = "begin\nR 5" + std::string(1016, ' ') + "L1 2C1 3\nend\n";
std::string ManyBlocks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "begin\nend\n";
    return text;
}

// Wraps a reader refusal as the refusal of the edit.
edit_refused::Unreadable Unreadable(Refusal refusal) { return {std::move(refusal)}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueEditRefusalTest,
    ::testing::Values(
        RefusalCase{"NaN", "f_max 1\n", Setting::f_max, Limits::quiet_NaN(), edit_refused::NotANumber{}},
        RefusalCase{"FractionalType", "begin\nend\n", SectionField{0, Field::type}, 2.5,
                    edit_refused::NotATypeCode{2.5}},
        RefusalCase{"TypeBeyondInt", "begin\nend\n", SectionField{0, Field::type}, 3e9,
                    edit_refused::NotATypeCode{3e9}},
        RefusalCase{"InfiniteType", "begin\nend\n", SectionField{0, Field::type}, -Limits::infinity(),
                    edit_refused::NotATypeCode{-Limits::infinity()}},
        RefusalCase{"SectionPastTheLast", "begin\nend\nbegin\n", SectionField{2, Field::R}, 1.0,
                    edit_refused::NoSuchSection{2, 2}},
        RefusalCase{"NegativeSection", "begin\nend\n", SectionField{-1, Field::R}, 1.0,
                    edit_refused::NoSuchSection{-1, 1}},
        RefusalCase{"NoSectionsAtAll", "f_max 1\n", SectionField{0, Field::C1}, 1.0, edit_refused::NoSuchSection{0, 0}},
        RefusalCase{"MalformedLine", "f_max 1\n  f_min=2\n", Setting::f_max, 1.0,
                    Unreadable(refused::MalformedLine{2, "  f_min=2\n", refused::LineFault::kUnknownWord})},
        RefusalCase{"BlankLineInABlock", "begin\r\n\r\nend\r\n", SectionField{0, Field::R}, 1.0,
                    Unreadable(refused::MalformedLine{2, "\n", refused::LineFault::kBlankInSection, 1})},
        RefusalCase{"TooManyBlocks", ManyBlocks(MAX_ELEMENTS + 1), Setting::f_max, 1.0,
                    Unreadable(refused::TooManyElements{MAX_ELEMENTS, 2 * MAX_ELEMENTS + 1})},
        RefusalCase{"TooManySamples", "begin_hakei_data\n" + std::string(MAX_SAMPLES + 1, '\n'), Setting::f_max,
                    1.0, Unreadable(refused::TooManySamples{MAX_SAMPLES, MAX_SAMPLES + 2})},
        RefusalCase{"MovesALineCut", kCutLine, SectionField{0, Field::R}, 1.25, edit_refused::LineTooLong{}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(ValueEditRefusalTest, RefusesAndLeavesTheTextAsItWas) {
    const RefusalCase& c = GetParam();
    std::string text = c.text;
    const EditResult result = EditValue(text, c.target, c.value);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.refusal(), c.refusal);
    // Whatever the reason for refusal, the text must be left unchanged.
    EXPECT_EQ(text, c.text);
    if (const auto* unreadable = std::get_if<edit_refused::Unreadable>(&result.refusal())) {
        // The reader's own refusal of the text, line number included.
        auto record = testing::MakeRecord();
        const ReadResult read = testing::ReadText(c.text, *record);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(unreadable->refusal, read.refusal());
    }
}

// A NaN type code is refused as no type code, whose value no comparison
// matches.
TEST(ValueEditTest, ANaNTypeIsNoTypeCode) {
    std::string text = "begin\nend\n";
    const EditResult result = EditValue(text, SectionField{0, Field::type}, Limits::quiet_NaN());
    ASSERT_FALSE(result.ok());
    const auto* refusal = std::get_if<edit_refused::NotATypeCode>(&result.refusal());
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(std::isnan(refusal->value));
    EXPECT_EQ(text, "begin\nend\n");
}

// Writing "7" in place of "5" keeps the line length, so the cut stays between "L1 2" and "C1 3"
// and the edit is allowed.
TEST(ValueEditTest, AValueOfTheSameLengthStaysOnACutLine) {
    std::string text = kCutLine;
    ASSERT_TRUE(EditValue(text, SectionField{0, Field::R}, 7.0).ok());
    ExpectOnlyChange(kCutLine, text, SectionField{0, Field::R}, 7.0);
}

// Several values set in one edit: each as EditValue would set it alone, new
// lines at one place in the order given, a missing line end added once.
TEST(ValueEditTest, SetsSeveralValuesAtOnce) {
    // In the first row, R, C1 and f_max are edited in place while f_min, Y_max and L1 are added.
    // The new settings go after "# top" in the order given, ahead of f_max, and every new line
    // ends with CRLF like the rest of the file.
    const struct {
        const char* name;
        std::string before;
        std::vector<ValueChange> changes;
        std::string after;
    } cases[] = {
        {"WordsAndLines",
         "# top\r\nf_max 1\r\nbegin\r\nR 1 ohm\r\nC1 2\r\nend\r\n",
         {{SectionField{0, Field::C1}, 3e-6}, {Setting::f_min, 5.0}, {SectionField{0, Field::L1}, 0.5},
          {SectionField{0, Field::R}, 10.0}, {Setting::Y_max, 60.0}, {Setting::f_max, 2.0}},
         "# top\r\nf_min 5\r\nY_max 60\r\nf_max 2\r\nbegin\r\nR 10 ohm\r\nC1 3e-06\r\nL1 0.5\r\nend\r\n"},
        {"TwoLinesAtTheEndOfAFileWithoutALineEnd",
         "begin\nR",
         {{SectionField{0, Field::C1}, 1.0}, {SectionField{0, Field::R}, 7.0}, {SectionField{0, Field::L1}, 2.0}},
         "begin\nR 7\nC1 1\nL1 2\n"},
        {"None", "f_max 1\n", {}, "f_max 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second row the bare "R" gets its value first, then a single line end is added
        // before the new C1 and L1 lines.
        std::string text = c.before;
        ASSERT_TRUE(EditValues(text, c.changes).ok());
        EXPECT_EQ(text, c.after);
        // The same as the values set one by one.
        std::string one_by_one = c.before;
        for (const ValueChange& change : c.changes) ASSERT_TRUE(EditValue(one_by_one, change.target, change.value).ok());
        auto expected = testing::PatternedRecord();
        auto reread = testing::PatternedRecord();
        // The two texts are compared by what they read as, so only the values they set must agree.
        ASSERT_TRUE(testing::ReadText(one_by_one, *expected).ok());
        ASSERT_TRUE(testing::ReadText(text, *reread).ok());
        EXPECT_TRUE(testing::SameRecord(*expected, *reread));
    }
}

TEST(ValueEditTest, RefusesSeveralValuesWhenOneCannotBeSet) {
    std::string text = "begin\nR 1\nend\n";
    // The first change is valid, but the second names section 1 of a one-section text. The whole
    // edit is refused, and the first change is not applied either.
    const std::vector<ValueChange> changes{{SectionField{0, Field::R}, 2.0}, {SectionField{1, Field::R}, 3.0}};
    const EditResult result = EditValues(text, changes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.refusal(), (EditRefusal{edit_refused::NoSuchSection{1, 1}}));
    EXPECT_EQ(text, "begin\nR 1\nend\n");
}

}  // namespace
}  // namespace vesk
