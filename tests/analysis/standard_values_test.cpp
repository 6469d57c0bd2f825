#include "analysis/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "text_files.h"

namespace vesk {
namespace {

std::string Fixture(const char* name) { return testing::ReadFile(std::string(VESK_TEST_DATA_DIR "/snap/") + name); }

// Every other byte stays: CR LF, comments, tabs, the words after a value
// (annotations among them), the samples; negative, zero and infinite values
// and the values a section's type does not read stay too.
TEST(SnapToSeries, ChangesOnlyTheValueWords) {
    std::string text = Fixture("annotated_lowpass.txt");
    ASSERT_FALSE(text.empty());
    std::vector<SnappedValue> moved;
    ASSERT_TRUE(SnapToSeries(text, ESeries::E24, {}, moved).ok());
    EXPECT_EQ(text, Fixture("annotated_lowpass.e24.txt"));
    const std::vector<SnappedValue> expected = {
        {{0, Field::R}, 9, 50.0, 51.0},
        {{1, Field::C1}, 14, 1.96726e-6, 2e-6},
        {{2, Field::L1}, 18, 0.0128759, 0.013},
        {{4, Field::L1}, 28, 4.4e-3, 4.3e-3},
        {{6, Field::R}, 37, 49.9, 51.0},
    };
    EXPECT_EQ(moved, expected);
}

TEST(SnapToSeries, OnlyTheKindsAskedFor) {
    const std::string original = Fixture("annotated_lowpass.txt");
    const struct {
        ComponentKinds kinds;
        std::vector<int> lines;
    } cases[] = {
        {{true, false, false}, {9, 37}},
        {{false, true, false}, {18, 28}},
        {{false, false, true}, {14}},
        {{false, true, true}, {14, 18, 28}},
        {{false, false, false}, {}},
    };
    for (const auto& c : cases) {
        std::string text = original;
        std::vector<SnappedValue> moved;
        ASSERT_TRUE(SnapToSeries(text, ESeries::E24, c.kinds, moved).ok());
        std::vector<int> lines;
        for (const SnappedValue& m : moved) lines.push_back(static_cast<int>(m.line_number));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(text == original, c.lines.empty());
    }
}

// A value already standard is left as written, whatever its spelling; a
// section named twice keeps the line the reader reads.
TEST(SnapToSeries, LeavesStandardValuesAsWrittenAndEditsTheLineRead) {
    std::string text = "begin\ntype 3\nC1 4.70e-6\nend\nbegin\ntype 4\nL1 1\nL1 0.00101\nend\n";
    std::vector<SnappedValue> moved;
    ASSERT_TRUE(SnapToSeries(text, ESeries::E24, {}, moved).ok());
    EXPECT_EQ(text, "begin\ntype 3\nC1 4.70e-6\nend\nbegin\ntype 4\nL1 1\nL1 0.001\nend\n");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].line_number, 8);
}

TEST(SnapToSeries, RefusesWhatTheReaderRefusesAndKeepsTheText) {
    std::string text = "begin\ntype 4\nL1 0.0011\nbogus\nend\n";
    const std::string original = text;
    std::vector<SnappedValue> moved;
    const EditResult result = SnapToSeries(text, ESeries::E6, {}, moved);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(std::holds_alternative<edit_refused::Unreadable>(result.refusal()));
    EXPECT_EQ(text, original);
}

}  // namespace
}  // namespace vesk
