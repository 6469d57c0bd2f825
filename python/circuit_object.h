// vesk.Circuit: a circuit as values one may change, and the conversion to the
// values the analyses take.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "circuit/circuit_description.h"
#include "circuit/circuit_keys.h"

namespace vesk::python {

// What a section's line in the file said beyond its values: its type code
// and where, and whether its L1 and C1 lines gave a Q (a Q of inf included,
// which a section cannot tell from no Q).
struct FileRow {
    int type = 0;
    std::int64_t type_line = 0;
    bool gives_L1_q = false;
    bool gives_C1_q = false;
};

struct CircuitObject {
    CircuitSettings settings;
    pybind11::list sections;            // of vesk.Section, input side first
    pybind11::array_t<double> waveform;  // the input samples
    std::string source;                  // the file it was read from, as given, which messages name
    // Of a circuit read from a file, one per section as read: a refused type
    // is told at the file's line, and a default Q spares the Q the file
    // gave, while the section still has the file's type.
    std::vector<FileRow> file_rows;
};

// A new circuit of the record's values, its messages naming `source`.
CircuitObject CircuitOf(const CircuitDescription& record, std::string source);

// The refusal with the file's line of a refused section type, when known.
Refusal WithFileLine(const CircuitObject& circuit, Refusal refusal);

// The file's row of section `index` while that section has the row's type;
// nothing for a section the file did not give.
const FileRow* FileRowOf(const CircuitObject& circuit, std::size_t index);

// What the messages name for a circuit not read from a file.
inline constexpr const char* kUnreadSource = "<circuit>";

// The analyses' values of the circuit, copied so that they can be used with
// the GIL released. Raises TypeError for an entry of sections that is no
// vesk.Section.
CircuitValues ValuesOf(const CircuitObject& circuit);

}  // namespace vesk::python
