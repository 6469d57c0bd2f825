// Standard values put into arbitrary texts. Whatever the text, series and
// kinds, the snap either refuses and leaves the text as it was (a text the
// reader refuses, with the reader's refusal), or the reader reads the new
// text to the values of the old one with exactly the values told changed:
// each a value the section's type reads, of a kind asked for, from what the
// reader read to the nearest value of the series, on a line of its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "analysis/standard_values.h"
#include "circuit/circuit_reader.h"
#include "fuzz/fuzz_support.h"
#include "network/section_values.h"

namespace {

using namespace vesk;

bool KindAskedFor(Field field, const ComponentKinds& kinds) {
    return field == Field::R ? kinds.resistors : field == Field::L1 ? kinds.inductors : kinds.capacitors;
}

bool TypeReads(int type, Field field) {
    const UsedValues used = ValuesUsedBy(type);
    return field == Field::R ? used.R : field == Field::L1 ? used.L1 : field == Field::C1 && used.C1;
}

// Each move checked against the old text's record, and made in it.
void CheckAndMakeMoves(const std::vector<SnappedValue>& moved, ESeries series, const ComponentKinds& kinds,
                       CircuitDescription& expected) {
    std::int64_t line = 0;
    for (const SnappedValue& move : moved) {
        if (move.line_number <= line) fuzz::Fail("moves not told one a line in the order of the file");
        line = move.line_number;
        const SectionField& at = move.place;
        if (at.section < 0 || at.section >= expected.element_count) fuzz::Fail("a move outside the sections read");
        const CircuitElement& section = expected.elements[static_cast<std::size_t>(at.section)];
        if (!KindAskedFor(at.field, kinds)) fuzz::Fail("a value of a kind not asked for moved");
        if (!TypeReads(section.type, at.field)) fuzz::Fail("a value the section's type does not read moved");
        const double before = FieldValue(section, at.field);
        if (std::bit_cast<std::uint64_t>(before) != std::bit_cast<std::uint64_t>(move.before)) {
            fuzz::Fail("a move told from another value than the reader read");
        }
        if (!(before > 0.0) || !std::isfinite(before)) fuzz::Fail("a value not finite and above 0 moved");
        if (move.after != NearestInSeries(before, series) || move.after == before) fuzz::Fail("a move to another value");
        StoreValue(expected, at, move.after);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept between runs: the records are large.
    const CircuitDescription& pattern = fuzz::PatternedRecord();
    static const auto expected = std::make_unique<CircuitDescription>();
    static const auto snapped = std::make_unique<CircuitDescription>();

    FuzzedDataProvider input(data, size);
    const ESeries series = kESeries[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kESeries) - 1)];
    const ComponentKinds kinds{input.ConsumeBool(), input.ConsumeBool(), input.ConsumeBool()};
    const std::string original = input.ConsumeRemainingBytesAsString();

    *expected = pattern;
    const ReadResult read = fuzz::ReadText(original, *expected);
    std::string text = original;
    std::vector<SnappedValue> moved;
    const EditResult result = SnapToSeries(text, series, kinds, moved);
    if (!result.ok()) {
        if (text != original) fuzz::Fail("a refused snap changed the text");
        if (const auto* unreadable = std::get_if<edit_refused::Unreadable>(&result.refusal())) {
            if (read.ok()) fuzz::Fail("the snap calls unreadable a text the reader reads");
            if (unreadable->refusal != read.refusal()) fuzz::Fail("the snap and the reader refuse differently");
        } else if (!std::holds_alternative<edit_refused::LineTooLong>(result.refusal())) {
            fuzz::Fail("a snap refused for another reason than the text");
        }
        return 0;
    }
    if (!read.ok()) fuzz::Fail("snapped a text the reader refuses");
    CheckAndMakeMoves(moved, series, kinds, *expected);
    *snapped = pattern;
    if (!fuzz::ReadText(text, *snapped).ok()) fuzz::Fail("the reader refuses the snapped text", text);
    if (!fuzz::SameBits(*expected, *snapped)) fuzz::Fail("the snapped text reads to other values", text);
    return 0;
}
