// The in-place value edit on arbitrary texts, targets and values. Whatever the
// text, the edit either refuses and leaves the text as it was, or the reader
// reads the edited text to the values of the old one with exactly the one
// value changed. The edit's own scan of the text agrees with the reader: it
// calls a text unreadable exactly when the reader refuses it, with the same
// refusal, and a section missing exactly when the reader counts fewer.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "circuit/circuit_reader.h"
#include "circuit/value_edit.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vesk;

EditTarget ConsumeTarget(FuzzedDataProvider& input) {
    const int key = input.ConsumeIntegralInRange(0, static_cast<int>(kSettings.size() + kFields.size()) - 1);
    if (key < static_cast<int>(kSettings.size())) return kSettings[static_cast<std::size_t>(key)];
    const int section = input.ConsumeIntegralInRange(-1, 6);
    return SectionField{section, kFields[static_cast<std::size_t>(key) - kSettings.size()]};
}

// Any double, NaN and infinities included; a type code as a whole number
// more often than not.
double ConsumeValue(FuzzedDataProvider& input, const EditTarget& target) {
    const auto* at = std::get_if<SectionField>(&target);
    if (at != nullptr && at->field == Field::type && input.ConsumeBool()) {
        return static_cast<double>(input.ConsumeIntegral<int>());
    }
    return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}

void CheckRefusal(const EditResult& result, const ReadResult& read, const CircuitDescription& old_values,
                  const EditTarget& target) {
    const EditRefusal& refusal = result.refusal();
    if (const auto* unreadable = std::get_if<edit_refused::Unreadable>(&refusal)) {
        if (read.ok()) fuzz::Fail("the edit calls unreadable a text the reader reads");
        if (unreadable->refusal != read.refusal()) fuzz::Fail("the edit and the reader refuse differently");
        return;
    }
    const bool refused_for_the_value = std::holds_alternative<edit_refused::NotANumber>(refusal) ||
                                       std::holds_alternative<edit_refused::NotATypeCode>(refusal);
    if (!read.ok() && !refused_for_the_value) fuzz::Fail("the edit went past a text the reader refuses");
    if (const auto* missing = std::get_if<edit_refused::NoSuchSection>(&refusal)) {
        const int section = std::get<SectionField>(target).section;
        if (section != missing->index) fuzz::Fail("a missing section named other than the one asked for");
        if (section >= 0 && section < old_values.element_count) fuzz::Fail("a section the reader has was missed");
        if (missing->count != old_values.element_count) fuzz::Fail("the sections counted other than the reader");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept between runs: the records are large.
    const CircuitDescription& pattern = fuzz::PatternedRecord();
    static const auto expected = std::make_unique<CircuitDescription>();
    static const auto edited = std::make_unique<CircuitDescription>();

    FuzzedDataProvider input(data, size);
    const EditTarget target = ConsumeTarget(input);
    const double value = ConsumeValue(input, target);
    const std::string original = input.ConsumeRemainingBytesAsString();

    *expected = pattern;
    const ReadResult read = fuzz::ReadText(original, *expected);
    std::string text = original;
    const EditResult result = EditValue(text, target, value);
    if (!result.ok()) {
        if (text != original) fuzz::Fail("a refused edit changed the text");
        CheckRefusal(result, read, *expected, target);
        return 0;
    }
    if (!read.ok()) fuzz::Fail("edited a text the reader refuses");
    StoreValue(*expected, PlaceOf(target), value);
    *edited = pattern;
    const ReadResult reread = fuzz::ReadText(text, *edited);
    if (!reread.ok()) fuzz::Fail("the reader refuses the edited text", text);
    if (!fuzz::SameBits(*expected, *edited)) fuzz::Fail("the edited text reads to other values", text);
    return 0;
}
