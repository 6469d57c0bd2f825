// The reader on arbitrary bytes, twice into the same record. Whatever the
// bytes, a read either succeeds with both counts within the record's
// capacities, or is refused with a message in well-formed UTF-8 and the record
// untouched. Reading the same file again gives the same answer and, after a
// success, the same record bit for bit: a read only ever writes what the file
// names.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "circuit/circuit_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vesk;

void CheckAnswer(const ReadResult& result, const CircuitDescription& before, const CircuitDescription& after) {
    if (result.ok()) {
        if (!result.message.empty()) fuzz::Fail("a successful read has a message", result.message);
        if (after.element_count < 0 || after.element_count > MAX_ELEMENTS) fuzz::Fail("element_count out of range");
        if (after.sample_count < 0 || after.sample_count > MAX_SAMPLES) fuzz::Fail("sample_count out of range");
        return;
    }
    if (result.message.empty()) fuzz::Fail("a refusal without a message");
    if (!fuzz::IsValidUtf8(result.message)) fuzz::Fail("a message that is not UTF-8", result.message);
    if (!fuzz::SameBits(before, after)) fuzz::Fail("a refused read changed the record", result.message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept between runs: the records are large, and fresh ones would cost
    // more than the read itself.
    const CircuitDescription& pattern = fuzz::PatternedRecord();
    static const auto record = std::make_unique<CircuitDescription>();
    static const auto after_first = std::make_unique<CircuitDescription>();
    const fuzz::MemoryFile file(data, size);

    *record = pattern;
    const ReadResult first = ReadCircuitFile(file.path(), *record);
    CheckAnswer(first, pattern, *record);

    *after_first = *record;
    const ReadResult second = ReadCircuitFile(file.path(), *record);
    CheckAnswer(second, *after_first, *record);
    if (second.status != first.status || second.message != first.message) {
        fuzz::Fail("the second read answered differently", second.message);
    }
    if (!fuzz::SameBits(*after_first, *record)) fuzz::Fail("the second read changed the record");
    return 0;
}
