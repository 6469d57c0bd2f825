/*
 * Builds CircuitDescription records on the heap and fills their fixed arrays of element rows and
 * samples, setting the matching counts. SameRecord compares two records bit for bit, including the
 * slots past the counts, and reports the first difference.
 */
#include "records.h"

#include <algorithm>
#include <cstring>

namespace vesk::testing {
namespace {

// Comparing by representation makes a NaN equal to the same-bit NaN and makes 0.0 differ from
// -0.0, the reverse of what == does.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::unique_ptr<CircuitDescription> MakeRecord() { return std::make_unique<CircuitDescription>(); }

std::unique_ptr<CircuitDescription> MakeRecord(const std::vector<CircuitElement>& rows) {
    auto record = MakeRecord();
    // rows.size() must not exceed the elements array, since std::copy checks no bound. Rows past
    // the count keep their fresh values.
    std::copy(rows.begin(), rows.end(), record->elements.begin());
    record->element_count = static_cast<int>(rows.size());
    return record;
}

std::unique_ptr<CircuitDescription> RecordWithSamples(const std::vector<double>& samples) {
    auto record = MakeRecord();
    // The same rule holds here: samples.size() must fit the samples array.
    std::copy(samples.begin(), samples.end(), record->samples.begin());
    record->sample_count = static_cast<int>(samples.size());
    return record;
}

void AddElement(CircuitDescription& record, int type, double R, double L1, double C1) {
    // The post-increment writes at the current count and then advances it, e.g. a count of 2 fills
    // row 2 and becomes 3. The count must stay below the array's size.
    record.elements[static_cast<std::size_t>(record.element_count++)] = {type, R, L1, C1};
}

::testing::AssertionResult SameRecord(const CircuitDescription& a, const CircuitDescription& b) {
    // Every setting is compared first, and they are reported together as one failure.
    if (!(SameBits(a.f_min, b.f_min) && SameBits(a.f_max, b.f_max) && SameBits(a.Y_max, b.Y_max) &&
          SameBits(a.Y_memori, b.Y_memori) && SameBits(a.gain_hosei, b.gain_hosei) &&
          SameBits(a.sampling_period, b.sampling_period))) {
        return ::testing::AssertionFailure() << "settings differ";
    }
    if (a.element_count != b.element_count) {
        return ::testing::AssertionFailure() << "element counts differ: " << a.element_count << " and "
                                             << b.element_count;
    }
    if (a.sample_count != b.sample_count) {
        return ::testing::AssertionFailure() << "sample counts differ: " << a.sample_count << " and "
                                             << b.sample_count;
    }
    // Runs over the whole array, not up to element_count, so rows past the count must match as
    // well. Notes compare with ==.
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        const CircuitElement& x = a.elements[i];
        const CircuitElement& y = b.elements[i];
        if (!(x.type == y.type && SameBits(x.R, y.R) && SameBits(x.L1, y.L1) && SameBits(x.C1, y.C1) &&
              x.R_note == y.R_note && x.L1_note == y.L1_note && x.C1_note == y.C1_note)) {
            return ::testing::AssertionFailure() << "row " << i << " differs";
        }
    }
    // Every sample slot is compared too, past sample_count.
    for (std::size_t n = 0; n < a.samples.size(); ++n) {
        if (!SameBits(a.samples[n], b.samples[n])) return ::testing::AssertionFailure() << "sample " << n << " differs";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vesk::testing
