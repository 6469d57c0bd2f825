// Component values moved to the nearest standard value of an E-series, in
// the text of a circuit file: only the value words change, every other byte
// (comments, blank lines, line ends, the text after a value, the samples)
// stays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "circuit/circuit_keys.h"
#include "circuit/value_edit.h"
#include "network/e_series.h"

namespace vesk {

// The kinds of component whose values are moved.
struct ComponentKinds {
    bool resistors = true;   // R
    bool inductors = true;   // L1
    bool capacitors = true;  // C1

    friend bool operator==(const ComponentKinds&, const ComponentKinds&) = default;
};

// One value moved, where the file names it.
struct SnappedValue {
    SectionField place;
    std::int64_t line_number = 0;
    double before = 0.0;
    double after = 0.0;

    friend bool operator==(const SnappedValue&, const SnappedValue&) = default;
};

// Moves each value of `text` that a section's type reads (network/
// section_values.h), of the kinds asked for, finite and above 0, to the
// nearest value of `series` (NearestInSeries), each new word the shortest
// text of its value. Negative values, zeros, infinities and the fields a
// type does not read stay. The values to move go to `moved` in the order of
// the file, replacing what it held. A refusal (a text the reader refuses, or a line too long to edit
// in place) leaves `text` as it was.
EditResult SnapToSeries(std::string& text, ESeries series, ComponentKinds kinds, std::vector<SnappedValue>& moved);

}  // namespace vesk
