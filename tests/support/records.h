// Circuit records for tests: made on the heap (a record is large), filled
// with element rows or samples, and compared bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_description.h"

namespace vesk::testing {

// A fresh record, every value zero.
std::unique_ptr<CircuitDescription> MakeRecord();

// A fresh record whose elements are `rows`, in order.
std::unique_ptr<CircuitDescription> MakeRecord(const std::vector<CircuitElement>& rows);

// A fresh record whose waveform is `samples`.
std::unique_ptr<CircuitDescription> RecordWithSamples(const std::vector<double>& samples);

// Appends an element row to the record.
void AddElement(CircuitDescription& record, int type, double R, double L1 = 0.0, double C1 = 0.0);

// The record's first sample_count samples (none when it is below 1).
inline std::span<const double> SamplesOf(const CircuitDescription& record) {
    return std::span<const double>(record.samples).first(static_cast<std::size_t>(std::max(record.sample_count, 0)));
}

// The ladder of the record's first element_count rows, as the analyses see it.
inline Ladder LadderOf(const CircuitDescription& record) { return CircuitValuesOf(record).ladder; }

// Whether every setting, both counts, every element row and every sample
// (past the counts too) are the same bit for bit; otherwise the first
// difference.
::testing::AssertionResult SameRecord(const CircuitDescription& a, const CircuitDescription& b);

}  // namespace vesk::testing
