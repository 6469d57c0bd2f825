/*
 * Keeps a circuit record as the user steps its values, an undo stack of the values replaced, and
 * the ladder as last read or saved. `Step` checks the place, records the old value and installs a
 * changed copy of the record through `Set`. `Undo` puts the newest recorded value back the same
 * way. `Changes` compares the current ladder with the saved one field by field. Nothing moves
 * until `Reset` has given a non-null record.
 */
#include "app/window/tuned_circuit.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "network/section_values.h"

namespace vesk {

// Null for the type, so callers must first check that the field is R, L1 or C1.
double* ComponentValue(Section& section, Field field) {
    switch (field) {
        case Field::R:
            return &section.R;
        case Field::L1:
            return &section.L1;
        case Field::C1:
            return &section.C1;
        case Field::type:
            break;
    }
    return nullptr;
}

double ComponentValue(const Section& section, Field field) {
    switch (field) {
        case Field::R:
            return section.R;
        case Field::L1:
            return section.L1;
        case Field::C1:
            return section.C1;
        case Field::type:
            break;
    }
    return 0.0;
}

// Always in the order R, L1, C1, which is also the order of a section's rows in the panel.
std::vector<Field> FieldsUsedBy(int kind) {
    const UsedValues used = ValuesUsedBy(kind);
    std::vector<Field> fields;
    if (used.R) fields.push_back(Field::R);
    if (used.L1) fields.push_back(Field::L1);
    if (used.C1) fields.push_back(Field::C1);
    return fields;
}

void TunedCircuit::Reset(std::shared_ptr<const CircuitValues> read) {
    m_current = std::move(read);
    m_saved = m_current ? m_current->ladder : Ladder{};
    // The old steps' values belong to the previous record, so they cannot be undone into this one.
    m_steps.clear();
}

bool TunedCircuit::Step(const SectionField& place, int direction, StepKind kind) {
    // Fails for an index outside the current ladder, or before any record is set.
    if (!m_current || place.section < 0 || static_cast<std::size_t>(place.section) >= m_current->ladder.sections.size()) {
        return false;
    }
    const Section& section = m_current->ladder.sections[static_cast<std::size_t>(place.section)];
    const std::vector<Field> used = FieldsUsedBy(section.kind);
    if (std::find(used.begin(), used.end(), place.field) == used.end()) return false;
    const double before = ComponentValue(section, place.field);
    const double after = SteppedValue(before, direction, kind);
    // A step that leaves the value unchanged is not recorded, so `Undo` never spends itself on a
    // step that did nothing. A series step from 0 is one example.
    if (after == before) return false;
    m_steps.push_back({place, before});
    Set(place, after);
    return true;
}

bool TunedCircuit::Undo() {
    if (m_steps.empty()) return false;
    // Copied before `pop_back`, which destroys the element.
    const TakenStep last = m_steps.back();
    m_steps.pop_back();
    Set(last.place, last.before);
    return true;
}

// A new record each time: the one the worker draws stays as it was.
void TunedCircuit::Set(const SectionField& place, double value) {
    // Only reached with a non-null `m_current`: `Step` checks it, and `Undo` only has steps
    // recorded after such a check.
    auto next = std::make_shared<CircuitValues>(*m_current);
    *ComponentValue(next->ladder.sections[static_cast<std::size_t>(place.section)], place.field) = value;
    m_current = std::move(next);
}

std::vector<ValueChange> TunedCircuit::Changes() const {
    std::vector<ValueChange> changes;
    if (!m_current) return changes;
    const std::vector<Section>& sections = m_current->ladder.sections;
    // Sections beyond the shorter of the two ladders are not compared.
    for (std::size_t i = 0; i < sections.size() && i < m_saved.sections.size(); ++i) {
        for (const Field field : FieldsUsedBy(sections[i].kind)) {
            const double value = ComponentValue(sections[i], field);
            // Exact comparison: stepping up 1 % and back down 1 % multiplies and divides by 1.01.
            // The result may differ in the last bits and still count as a change, whereas `Undo`
            // restores the exact old value.
            if (value != ComponentValue(m_saved.sections[i], field)) {
                changes.push_back({SectionField{static_cast<int>(i), field}, value});
            }
        }
    }
    return changes;
}

void TunedCircuit::MarkSaved() {
    // The undo stack is kept, so undoing after a save yields changes against the values just
    // saved.
    if (m_current) m_saved = m_current->ladder;
}

}  // namespace vesk
