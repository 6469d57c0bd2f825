// The reader on arbitrary bytes, twice into the same record. Whatever the
// bytes, a read either succeeds with both counts within the record's
// capacities, or is refused with the record untouched; a refusal about a line
// names a line from 1 on, and the window's text of a malformed line is
// well-formed UTF-8. Reading the same file again gives the same answer and, after a
// success, the same record bit for bit: a read only ever writes what the file
// names. Each value word the reader tells of carries the value it read, a
// line from 1 on, and is not wholly a number; at most 100 are told one by one.
// Every annotation read is within its range: Q above 0 on L1 and C1 only,
// its frequency finite and above 0 and only with a Q, a tolerance from 0 up
// to 1.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "circuit/circuit_reader.h"
#include "circuit/decimal_number.h"
#include "circuit/messages.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vesk;

// The line a refusal concerns, or 1 for one that concerns the whole file.
std::int64_t LineNumberOf(const Refusal& refusal) {
    if (const auto* r = std::get_if<refused::MalformedLine>(&refusal)) return r->line_number;
    if (const auto* r = std::get_if<refused::BadAnnotation>(&refusal)) return r->line_number;
    if (const auto* r = std::get_if<refused::TooManyElements>(&refusal)) return r->line_number;
    if (const auto* r = std::get_if<refused::TooManySamples>(&refusal)) return r->line_number;
    return 1;
}

// The word read again as the reader reads a value of its keyword.
NumberReading ReadAgain(const warned::NumberWord& w) {
    return w.keyword == "type" ? ReadInteger(w.word) : ReadDecimal(w.word);
}

void CheckWarnings(const ReadResult& result) {
    if (result.warnings().size() > 101) fuzz::Fail("more than 100 words told one by one");
    for (const Warning& warning : result.warnings()) {
        const auto* w = std::get_if<warned::NumberWord>(&warning);
        if (w == nullptr) continue;
        const NumberReading again = ReadAgain(*w);
        if (w->line_number < 1) fuzz::Fail("a word told on a line before the first");
        if (!w->word.empty() && again.end == w->word.size()) fuzz::Fail("a whole number told", w->word);
        if (std::bit_cast<std::uint64_t>(again.value) != std::bit_cast<std::uint64_t>(w->value)) fuzz::Fail("a word told with another value", w->word);
    }
}

void CheckAnnotation(const Annotation& note, bool has_q) {
    if (note.q && !(has_q && *note.q > 0.0)) fuzz::Fail("a Q where none may be, or not above 0");
    if (note.q_at_hz && !(note.q && *note.q_at_hz > 0.0 && std::isfinite(*note.q_at_hz))) {
        fuzz::Fail("a Q frequency without a Q, or not finite above 0");
    }
    if (note.tol && !(*note.tol >= 0.0 && *note.tol < 1.0)) fuzz::Fail("a tolerance out of its range");
}

void CheckAnnotations(const CircuitDescription& record) {
    for (int i = 0; i < record.element_count; ++i) {
        const CircuitElement& e = record.elements[static_cast<std::size_t>(i)];
        CheckAnnotation(e.R_note, false);
        CheckAnnotation(e.L1_note, true);
        CheckAnnotation(e.C1_note, true);
    }
}

void CheckAnswer(const ReadResult& result, const CircuitDescription& before, const CircuitDescription& after) {
    if (result.ok()) {
        CheckWarnings(result);
        if (after.element_count < 0 || after.element_count > MAX_ELEMENTS) fuzz::Fail("element_count out of range");
        if (after.sample_count < 0 || after.sample_count > MAX_SAMPLES) fuzz::Fail("sample_count out of range");
        CheckAnnotations(after);
        return;
    }
    if (LineNumberOf(result.refusal()) < 1) fuzz::Fail("a refusal about a line before the first");
    if (const auto* malformed = std::get_if<refused::MalformedLine>(&result.refusal())) {
        const std::string text = messages::MalformedLine(malformed->text);
        if (!fuzz::IsValidUtf8(text)) fuzz::Fail("a message that is not UTF-8", text);
    }
    if (!fuzz::SameBits(before, after)) fuzz::Fail("a refused read changed the record");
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
    if (second.ok() != first.ok() || (!first.ok() && second.refusal() != first.refusal()) ||
        second.warnings() != first.warnings()) {
        fuzz::Fail("the second read answered differently");
    }
    if (!fuzz::SameBits(*after_first, *record)) fuzz::Fail("the second read changed the record");
    return 0;
}
