/*
 * Moves component values in a circuit file's text to the nearest E-series value. The text is
 * scanned into each section's value lines, and every field that the section's type reads and the
 * caller asked for is compared with its nearest standard value. Each difference becomes both an
 * edit and a report entry. The edits are applied together by EditValues only after the whole scan,
 * so an unreadable text returns before anything is built.
 */
#include "analysis/standard_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "circuit/circuit_layout.h"
#include "network/section_values.h"

namespace vesk {
namespace {

// Whether the section's type reads the field and the field's kind is asked for.
bool Snaps(const UsedValues& used, ComponentKinds kinds, Field field) {
    switch (field) {
        case Field::R: return used.R && kinds.resistors;
        case Field::L1: return used.L1 && kinds.inductors;
        case Field::C1: return used.C1 && kinds.capacitors;
        // The type is a code rather than a component value, so it is never moved.
        case Field::type: return false;
    }
    return false;
}

}  // namespace

EditResult SnapToSeries(std::string& text, ESeries series, ComponentKinds kinds, std::vector<SnappedValue>& moved) {
    moved.clear();
    const ScanResult scan = ScanCircuitText(text);
    if (!scan.ok()) return UnreadableText(*scan.refusal);
    std::vector<ValueChange> changes;
    for (std::size_t i = 0; i < scan.layout.sections.size(); ++i) {
        const SectionLines& section = scan.layout.sections[i];
        // A section without a type line has type 0, as a fresh read gives it.
        const auto& type_line = LineOf(section, Field::type);
        const UsedValues used = ValuesUsedBy(type_line ? static_cast<int>(type_line->value) : 0);
        for (const Field field : kFields) {
            const std::optional<ValueLine>& line = LineOf(section, field);
            if (!line || !Snaps(used, kinds, field)) continue;
            const double value = line->value;
            // Written as !(value > 0.0) so that NaN is skipped along with zeros and negatives;
            // infinities are skipped by the second test.
            if (!(value > 0.0) || !std::isfinite(value)) continue;
            const double standard = NearestInSeries(value, series);
            // A value that is already standard gives neither an edit nor a report entry, so
            // `moved` lists only real changes.
            if (standard == value) continue;
            const SectionField place{static_cast<int>(i), field};
            changes.push_back({place, standard});
            moved.push_back({place, line->line_number, value, standard});
        }
    }
    // Entries are gathered section by section in kFields order, which need not be the order of the
    // lines; sorting by line number gives file order, and stable sorting keeps ties in gathered
    // order.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const SnappedValue& a, const SnappedValue& b) { return a.line_number < b.line_number; });
    // With nothing to change, the default result is returned and `text` is left untouched.
    if (changes.empty()) return {};
    return EditValues(text, changes);
}

}  // namespace vesk
