// vesk.Circuit: a circuit as values one may change, and the conversion to the
// values the analyses take.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_description.h"
#include "circuit/circuit_keys.h"

namespace vesk::python {

struct CircuitObject {
    CircuitSettings settings;
    pybind11::list sections;            // of vesk.Section, input side first
    pybind11::array_t<double> waveform;  // the input samples
    std::string source;                  // the file it was read from, as given, which messages name
    // Of a circuit read from a file: each section's type code as read and
    // the line that set it, so that a refused type is told where the file
    // says it (while the section still has that type).
    std::vector<std::pair<int, std::int64_t>> file_types;
};

// A new circuit of the record's values, its messages naming `source`.
CircuitObject CircuitOf(const CircuitDescription& record, std::string source);

// The refusal with the file's line of a refused section type, when known.
Refusal WithFileLine(const CircuitObject& circuit, Refusal refusal);

// What the messages name for a circuit not read from a file.
inline constexpr const char* kUnreadSource = "<circuit>";

// The analyses' values of the circuit, copied so that they can be used with
// the GIL released. Raises TypeError for an entry of sections that is no
// vesk.Section.
CircuitValues ValuesOf(const CircuitObject& circuit);

}  // namespace vesk::python
