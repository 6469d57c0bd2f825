// The conversion from the file's record to the analyses' values: what the
// counts cover is taken, bit for bit, and nothing beyond them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "analysis/circuit_values.h"
#include "network/ladder.h"
#include "records.h"

namespace vesk {
namespace {

// A record whose rows and samples beyond its counts hold values (and a bad
// type code) that must not reach the values.
std::unique_ptr<CircuitDescription> RecordWithLeftovers() {
    // Three rows: element_count 2 below leaves the third, with type code 99, outside the counts.
    auto record = testing::MakeRecord({{2, 50.0, 0.0, 0.0}, {5, -0.0, 1e-3, 1e-6}, {99, 1.0, 2.0, 3.0}});
    record->element_count = 2;
    for (std::size_t n = 0; n < 6; ++n) record->samples[n] = 0.5 * static_cast<double>(n) - 1.0;
    record->sample_count = 3;
    // -0.0 lets the signbit check on file_sweep.from show the value is copied bit for bit, not
    // just compared equal.
    record->f_min = -0.0;
    record->f_max = 20000.0;
    record->Y_max = 40.0;
    record->Y_memori = 10.0;
    record->gain_hosei = 6.0;
    record->sampling_period = 2.5;
    return record;
}

TEST(CircuitValuesOf, TakesTheRowsAndSamplesTheCountsCoverAndTheSettings) {
    const CircuitValues values = CircuitValuesOf(*RecordWithLeftovers());
    ASSERT_EQ(values.ladder.sections.size(), 2u);
    const Section& resistor = values.ladder.sections[0];
    EXPECT_EQ(resistor.kind, SeriesResistor);
    EXPECT_EQ(resistor.R, 50.0);
    const Section& tank = values.ladder.sections[1];
    EXPECT_EQ(tank.kind, SeriesParallelLC);
    // The record's -0.0 R must keep its sign, which EXPECT_EQ against 0.0 could not tell.
    EXPECT_TRUE(std::signbit(tank.R));
    EXPECT_EQ(tank.L1, 1e-3);
    EXPECT_EQ(tank.C1, 1e-6);
    // Lines without annotations give the ideal components.
    EXPECT_EQ(tank.L1_loss, Loss{});
    EXPECT_EQ(tank.C1_loss, Loss{});
    EXPECT_EQ(tank.tolerance, Tolerances{});

    EXPECT_EQ(values.waveform.samples, (std::vector<double>{-1.0, -0.5, 0.0}));
    EXPECT_EQ(values.waveform.sampling_period_us, 2.5);
    EXPECT_EQ(values.plot.Y_max, 40.0);
    EXPECT_EQ(values.plot.Y_memori, 10.0);
    EXPECT_EQ(values.plot.gain_hosei, 6.0);
    EXPECT_TRUE(std::signbit(values.file_sweep.from));
    EXPECT_EQ(values.file_sweep.to, 20000.0);
}

// Both notes hold tol 0.0 here. The test expects R, which has no annotation set, to give 0.0, and
// L1's explicit 0% to give kExactValue.
TEST(SectionOf, TellsAToleranceNotGivenFromAnExactValue) {
    CircuitElement row{};
    row.type = SeriesParallelLC;
    row.L1_note.tol = 0.0;
    row.C1_note.tol = 0.05;
    const Section section = SectionOf(row);
    EXPECT_EQ(section.tolerance.R, 0.0) << "no annotation";
    EXPECT_EQ(section.tolerance.L1, Tolerances::kExactValue) << "tol 0%";
    EXPECT_EQ(section.tolerance.C1, 0.05);
    // With ideal, every tolerance is the default, the annotated 5% on C1 included.
    EXPECT_EQ(SectionOf(row, {.ideal = true}).tolerance, Tolerances{});
}

TEST(CircuitValuesOf, KeepsABadTypeCodeForFindTypeErrorOnlyWithinTheCount) {
    auto record = RecordWithLeftovers();
    // Row 2 with type 99 is outside element_count 2, so no type error is found. Raising the count
    // to 3 brings it in at index 2.
    EXPECT_FALSE(FindTypeError(CircuitValuesOf(*record).ladder)) << "row 2 lies beyond the count";
    record->element_count = 3;
    const auto error = FindTypeError(CircuitValuesOf(*record).ladder);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->index, 2);
    EXPECT_EQ(error->type, 99);
}

TEST(CircuitValuesOf, EmptyCountsGiveEmptyValues) {
    auto record = RecordWithLeftovers();
    // Both counts are zero even though rows and samples still hold values, so nothing beyond the
    // counts may appear.
    record->element_count = 0;
    record->sample_count = 0;
    const CircuitValues values = CircuitValuesOf(*record);
    EXPECT_TRUE(values.ladder.sections.empty());
    EXPECT_TRUE(values.waveform.samples.empty());
}

}  // namespace
}  // namespace vesk
