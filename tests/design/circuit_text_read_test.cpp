/*
 * Checks that reading circuit text from memory gives the same record as reading that text from a
 * file, and that a bad line makes the read fail while empty text reads as a description with no
 * elements.
 */
#include <gtest/gtest.h>

#include <memory>

#include "circuit/circuit_reader.h"
#include "temporary_folder.h"

namespace vesk {
namespace {

TEST(ReadCircuitText, ReadsAsTheSameFileWouldRead) {
    // Two values sit between begin_hakei_data and end, which is why sample_count is expected to be
    // 2.
    const std::string text =
        "# a comment\nf_min 10\nf_max 2e4\nbegin\ntype 4\nL1 1e-3\nend\nbegin_hakei_data\n1\n-1\nend\n";
    testing::TemporaryFolder folder;
    const auto from_file = std::make_unique<CircuitDescription>();
    const auto from_text = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(folder.Write("c.txt", text), *from_file).ok());
    ASSERT_TRUE(ReadCircuitText(text, *from_text).ok());
    EXPECT_EQ(from_text->f_max, 2e4);
    EXPECT_EQ(from_text->element_count, from_file->element_count);
    EXPECT_EQ(from_text->elements[0].L1, from_file->elements[0].L1);
    EXPECT_EQ(from_text->sample_count, 2);
}

TEST(ReadCircuitText, RefusesAMalformedLineAndReadsNothingAsEmpty) {
    const auto record = std::make_unique<CircuitDescription>();
    // The first line is valid, yet f_min is expected to stay 0 after the refusal.
    EXPECT_FALSE(ReadCircuitText("f_min 1\nbogus\n", *record).ok());
    EXPECT_EQ(record->f_min, 0.0);
    // Empty text is accepted and leaves the record with zero elements.
    EXPECT_TRUE(ReadCircuitText("", *record).ok());
    EXPECT_EQ(record->element_count, 0);
}

}  // namespace
}  // namespace vesk
