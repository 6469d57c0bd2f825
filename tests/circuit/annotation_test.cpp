// The annotation words after a field's value (Q, at, tol) and the numbers
// with SI prefixes they take.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "circuit/circuit_keys.h"
#include "circuit/si_number.h"
#include "read_text.h"
#include "records.h"

namespace vesk {
namespace {

using refused::AnnotationFault;
// "Q inf" is accepted as an infinite Q, while "at inf" is refused below.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The expected annotation holds Q, the at frequency, and the tolerance as a fraction, in that
// order; "tol 1%" gives 0.01 and an unset part stays empty.
struct NoteCase {
    const char* line;   // a field line of the one section
    Field field;
    Annotation expected;
};

class AnnotationReadTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(AnnotationReadTest, KeepsTheAnnotationWithTheField) {
    const NoteCase& c = GetParam();
    const auto record = testing::MakeRecord();
    // The line is the only field of one type 5 section, so its note is on element 0.
    const ReadResult result = testing::ReadText("begin\ntype 5\n" + std::string(c.line) + "end\n", *record);
    ASSERT_TRUE(result.ok()) << c.line;
    EXPECT_EQ(*NoteOf(record->elements[0], c.field), c.expected) << c.line;
}

// Q, at and tol may come in any order and be split by tabs, and CR LF endings are allowed. SI
// suffixes scale numbers, so 10k is 10000 and 2.2M is 2.2e6. After a complete annotation, trailing
// words are ignored. A lowercase q is not a keyword, and at without Q starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnnotationReadTest,
    ::testing::Values(NoteCase{"L1 0.0128759 Q 80\n", Field::L1, {80.0, {}, {}}},
                      NoteCase{"C1 1.96726e-6 Q 500 at 10k\n", Field::C1, {500.0, 10000.0, {}}},
                      NoteCase{"R 50 tol 1%\n", Field::R, {{}, {}, 0.01}},
                      NoteCase{"C1 6.3662e-6 Q 200 tol 5%\n", Field::C1, {200.0, {}, 0.05}},
                      NoteCase{"C1 6.3662e-6 tol 5% Q 200 at 1k\n", Field::C1, {200.0, 1000.0, 0.05}},
                      NoteCase{"L1 1e-3\tQ\t80  \n", Field::L1, {80.0, {}, {}}},
                      NoteCase{"L1 1e-3 Q 80\r\n", Field::L1, {80.0, {}, {}}},
                      NoteCase{"L1 1e-3 Q 80 at 2.2M\r\n", Field::L1, {80.0, 2.2e6, {}}},
                      NoteCase{"L1 1e-3 Q inf\n", Field::L1, {kInf, {}, {}}},
                      NoteCase{"R 50 tol 0%\n", Field::R, {{}, {}, 0.0}},
                      // A rest of line that does not start with Q or tol is ignored.
                      NoteCase{"L1 1e-3 henries Q 80\n", Field::L1, {}},
                      NoteCase{"L1 1e-3 Q 80 measured at 1 kHz\n", Field::L1, {80.0, {}, {}}},
                      NoteCase{"L1 1e-3 q 80\n", Field::L1, {}},
                      NoteCase{"R 50 at 10k\n", Field::R, {}},
                      NoteCase{"L1 1e-3\n", Field::L1, {}}));

// The word is the one the refusal names: the bad number, or the keyword that lacks its number or
// is out of place.
struct FaultCase {
    const char* line;
    AnnotationFault fault;
    const char* word;
};

class AnnotationRefusalTest : public ::testing::TestWithParam<FaultCase> {};

// Refused on its own line, with the word at fault; the record stays as it was.
TEST_P(AnnotationRefusalTest, RefusesTheLineAndLeavesTheRecord) {
    const FaultCase& c = GetParam();
    const auto record = testing::PatternedRecord();
    // The record starts with a note set, so the check after a refused read can show that nothing
    // was changed.
    record->elements[0].L1_note = {20.0, 1e3, 0.5};
    const auto before = std::make_unique<CircuitDescription>(*record);
    const std::string line = c.line;
    const ReadResult result = testing::ReadText("f_min 5\nbegin\ntype 4\n" + line + "end\n", *record);
    ASSERT_FALSE(result.ok()) << c.line;
    const auto* refusal = std::get_if<refused::BadAnnotation>(&result.refusal());
    ASSERT_NE(refusal, nullptr) << c.line;
    EXPECT_EQ(refusal->line_number, 4);
    EXPECT_EQ(refusal->text, line);
    EXPECT_EQ(refusal->fault, c.fault) << c.line;
    EXPECT_EQ(refusal->word, c.word) << c.line;
    EXPECT_TRUE(testing::SameRecord(*record, *before));
}

// Q and at must be above zero, and at must also be finite. Tol must carry a % sign and lie from 0%
// up to but not including 100%. Q is refused on R and on the type line, and tol on the type line.
// A keyword given twice is refused even with other words between.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnnotationRefusalTest,
    ::testing::Values(FaultCase{"L1 1e-3 Q abc\n", AnnotationFault::kNotANumber, "abc"},
                      FaultCase{"L1 1e-3 Q -3\n", AnnotationFault::kQNotAboveZero, "-3"},
                      FaultCase{"L1 1e-3 Q 0\n", AnnotationFault::kQNotAboveZero, "0"},
                      FaultCase{"L1 1e-3 Q nan\n", AnnotationFault::kNotANumber, "nan"},
                      FaultCase{"L1 1e-3 Q\n", AnnotationFault::kMissingNumber, "Q"},
                      FaultCase{"L1 1e-3 Q 80 at\n", AnnotationFault::kMissingNumber, "at"},
                      FaultCase{"L1 1e-3 Q 80 at 0\n", AnnotationFault::kAtNotAboveZero, "0"},
                      FaultCase{"L1 1e-3 Q 80 at inf\n", AnnotationFault::kAtNotAboveZero, "inf"},
                      FaultCase{"L1 1e-3 Q 80 at 10q\n", AnnotationFault::kNotANumber, "10q"},
                      FaultCase{"R 50 tol 150%\n", AnnotationFault::kTolOutOfRange, "150%"},
                      FaultCase{"R 50 tol 100%\n", AnnotationFault::kTolOutOfRange, "100%"},
                      FaultCase{"R 50 tol -1%\n", AnnotationFault::kTolOutOfRange, "-1%"},
                      FaultCase{"R 50 tol 5\n", AnnotationFault::kTolNotPercent, "5"},
                      FaultCase{"R 50 tol x%\n", AnnotationFault::kNotANumber, "x%"},
                      FaultCase{"R 50 tol\n", AnnotationFault::kMissingNumber, "tol"},
                      FaultCase{"R 50 Q 10\n", AnnotationFault::kQNotOnThisField, "Q"},
                      FaultCase{"type 4 Q 10\n", AnnotationFault::kQNotOnThisField, "Q"},
                      FaultCase{"type 4 tol 1%\n", AnnotationFault::kTolNotOnType, "tol"},
                      FaultCase{"L1 1e-3 Q 80 Q 90\n", AnnotationFault::kRepeated, "Q"},
                      FaultCase{"L1 1e-3 tol 1% Q 80 tol 2%\n", AnnotationFault::kRepeated, "tol"}));

// A field line without annotation words makes the field ideal again, as a
// later line of the same key replaces the value.
TEST(AnnotationRead, ALaterLineOfTheFieldReplacesTheAnnotation) {
    const auto record = testing::MakeRecord();
    // The second L1 line has no annotation words, so it clears the note as well as replacing the
    // value.
    ASSERT_TRUE(testing::ReadText("begin\ntype 4\nL1 1 Q 80 tol 1%\nL1 2\nend\n", *record).ok());
    EXPECT_EQ(record->elements[0].L1, 2.0);
    EXPECT_TRUE(record->elements[0].L1_note.empty());
}

}  // namespace
}  // namespace vesk
