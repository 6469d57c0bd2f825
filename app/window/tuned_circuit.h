// The values of a circuit file as the user tunes them in the window: each
// step moves one component value, each undo takes the last step back, and
// the values that differ from the file as last read or saved are the ones a
// save writes.
#pragma once

#include <memory>
#include <vector>

#include "analysis/circuit_values.h"
#include "app/window/value_steps.h"
#include "circuit/value_edit.h"

namespace vesk {

// The component value `field` names (R, L1 or C1); null for the type.
double* ComponentValue(Section& section, Field field);
double ComponentValue(const Section& section, Field field);

// R, L1 and C1, as far as a section of `kind` uses them.
std::vector<Field> FieldsUsedBy(int kind);

class TunedCircuit {
public:
    // Starts again from the values just read from the file; no steps.
    void Reset(std::shared_ptr<const CircuitValues> read);
    // The values with every step taken; null before the first Reset.
    const std::shared_ptr<const CircuitValues>& current() const { return m_current; }

    // Moves the value at `place` one step; false when nothing moved (a value
    // the section does not use, or one that cannot move).
    bool Step(const SectionField& place, int direction, StepKind kind);
    // Takes the last step back; false when there is none.
    bool Undo();
    bool CanUndo() const { return !m_steps.empty(); }

    // The values that differ from the file, section by section.
    std::vector<ValueChange> Changes() const;
    bool Tuned() const { return !Changes().empty(); }
    // The file now holds the current values.
    void MarkSaved();

private:
    struct TakenStep {
        SectionField place;
        double before = 0.0;
    };
    void Set(const SectionField& place, double value);

    std::shared_ptr<const CircuitValues> m_current;
    Ladder m_saved;             // the ladder as the file holds it
    std::vector<TakenStep> m_steps;  // oldest first
};

}  // namespace vesk
