/*
 * Checks that ScanCircuitText finds the same things the circuit reader stores. Each parameterized
 * text is scanned, the layout is replayed into a fresh record by RecordOf, and that record is
 * compared with what testing::ReadText stores from the same text. Texts the reader refuses must be
 * refused by the scan with an equal refusal. One more test pins down the byte offsets a layout
 * records: where leading comments stop, where a setting's keyword and value word lie, and where
 * each section's end line starts.
 */
#include "circuit/circuit_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "read_text.h"
#include "records.h"

namespace vesk {
namespace {

// A named text; PrintTo below makes test logs show the name rather than the raw bytes, which may
// hold NUL or carriage returns.
struct ScanCase {
    const char* name;
    std::string text;
};

void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

// What the scan says a fresh record holds after reading the text.
std::unique_ptr<CircuitDescription> RecordOf(const CircuitLayout& layout) {
    // Starting from a fresh record means only what the layout names gets stored, matching what the
    // reader writes into its own fresh record.
    auto record = testing::MakeRecord();
    for (const Setting setting : kSettings) {
        if (const auto& line = LineOf(layout, setting)) StoreValue(*record, setting, line->value);
    }
    // The reader sets the element count to the number of sections even when a section names no
    // field, so every section counts here too.
    record->element_count = static_cast<int>(layout.sections.size());
    for (std::size_t i = 0; i < layout.sections.size(); ++i) {
        for (const Field field : kFields) {
            if (const auto& line = LineOf(layout.sections[i], field)) {
                StoreValue(*record, SectionField{static_cast<int>(i), field}, line->value);
            }
        }
    }
    // Requires the record's sample array to hold at least as many values as the layout found.
    std::copy(layout.samples.begin(), layout.samples.end(), record->samples.begin());
    record->sample_count = static_cast<int>(layout.samples.size());
    return record;
}

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

// "R 5" plus 1016 blanks plus "L1 2" is exactly 1023 characters, so the reader cuts the line
// there: a section reads R 5 and then a separate line "C1 3", while at top level the first piece
// is refused.
const std::string kLongLine = "R 5" + std::string(1016, ' ') + "L1 2C1 3\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    ::testing::Values(
        ScanCase{"Settings", "# c\nf_min 1\n\tf_max 2 Hz\nY_max\nY_memori 1k\ngain_hosei -3\nsampling_period 1e999\n"},
        ScanCase{"KeysNamedTwice", "f_max 1\nbegin\ntype 2e1\nR 1\nR 2\nend\nf_max 3\n"},
        ScanCase{"CrLfAndAByteOrderMark", "\xEF\xBB\xBF" "f_min 1\r\nbegin\r\ntype 3.9\r\nC1 2e-6\r\nend\r\n"},
        ScanCase{"LoneCarriageReturns", "f_min 1\r\rf_max 2\rbegin\r\nbegin\r\nR 3\r"},
        ScanCase{"NulBytes", std::string("f_min 1\0f_max 2\nbegin_hakei_data\n\0\n3\0 4\nend\n", 42)},
        ScanCase{"LinesCutAfter1023Characters", "begin\n" + kLongLine + "end\n"},
        ScanCase{"SampleBlocks", "begin_hakei_data\n1\n2\nend\nbegin_hakei_data\n\n# x\nEND\nf_max 9\n 5 6"},
        ScanCase{"TheFileEndsInABlock", "begin\nend\nbegin\ntype 2\nL1 4"}),
    [](const auto& test) { return std::string(test.param.name); });

// Any disagreement between scan and reader shows up as differing records, whichever side stored
// more or less.
TEST_P(ScanTest, FindsWhatTheReaderReads) {
    const ScanCase& c = GetParam();
    const ScanResult scan = ScanCircuitText(c.text);
    ASSERT_TRUE(scan.ok());
    auto read = testing::MakeRecord();
    const ReadResult result = testing::ReadText(c.text, *read);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(testing::SameRecord(*RecordOf(scan.layout), *read));
}

// Two blanks after f_max put keyword_end at the first blank rather than at the value; a setting
// with no value gets an empty word where word_begin equals word_end.
TEST(ScanTest, NotesTheValueWordsAndWhereLinesGo) {
    const std::string text = "# a\n#b\nf_max  20 Hz\nf_min\nbegin\n\tR 50\nend\nbegin\nL1 1";
    const ScanResult scan = ScanCircuitText(text);
    ASSERT_TRUE(scan.ok());
    const CircuitLayout& layout = scan.layout;
    EXPECT_EQ(layout.after_leading_comments, text.find("f_max"));
    const auto& f_max = LineOf(layout, Setting::f_max);
    ASSERT_TRUE(f_max);
    EXPECT_EQ(f_max->keyword_end, text.find("  20"));
    EXPECT_EQ(text.substr(f_max->word_begin, f_max->word_end - f_max->word_begin), "20");
    const auto& f_min = LineOf(layout, Setting::f_min);
    ASSERT_TRUE(f_min);
    EXPECT_EQ(f_min->word_begin, f_min->word_end);
    EXPECT_FALSE(LineOf(layout, Setting::Y_max));
    ASSERT_EQ(layout.sections.size(), 2u);
    EXPECT_EQ(layout.sections[0].end_line, text.find("end"));
    // The second section has no end line, so its end is the end of the text.
    EXPECT_EQ(layout.sections[1].end_line, text.size());
}

// The texts hit a blank top-level line, a comment inside a section, an end with no open block, a
// begin inside a section, and an over-long line whose first piece is an unknown word.
TEST(ScanTest, RefusesWhatTheReaderRefuses) {
    for (const std::string& text :
         std::vector<std::string>{"f_max 1\n\n", "begin\n# c\nend\n", "end\n", "begin\nbegin\n", kLongLine}) {
        SCOPED_TRACE(text);
        auto read = testing::MakeRecord();
        const ReadResult result = testing::ReadText(text, *read);
        const ScanResult scan = ScanCircuitText(text);
        EXPECT_FALSE(scan.ok());
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(scan.refusal, result.refusal());
    }
}

}  // namespace
}  // namespace vesk
