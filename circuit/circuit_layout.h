// Where, in the text of a circuit file, the reader takes each value from.
// The text is scanned line by line exactly as ReadCircuitFile reads a file:
// the same line source (CR LF pairs, the 1023-character lines, NUL bytes)
// after the byte-order mark, and the same grammar (circuit_grammar.h), and
// for every setting and every
// field of every section the line whose value the reader keeps, the later one
// when a key is named twice, is noted with the position of its value word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit_keys.h"
#include "circuit/circuit_description.h"
#include "circuit/refusal.h"

namespace vesk {

// A line that names a value. Offsets count bytes of the whole text.
struct ValueLine {
    std::size_t keyword_end = 0;  // just after the keyword
    std::size_t word_begin = 0;   // the value word [word_begin, word_end), which
    std::size_t word_end = 0;     // is empty (and after any blanks) when the line has none
    double value = 0.0;           // as the reader reads it; a type code as a double
    std::int64_t line_number = 0;  // counted from 1 as the reader counts lines
};

struct SectionLines {
    std::array<std::optional<ValueLine>, kFields.size()> fields;  // by Field
    std::size_t end_line = 0;  // where the block's "end" line begins, or the
                               // text's end when the file ends inside the block
};

struct CircuitLayout {
    std::array<std::optional<ValueLine>, kSettings.size()> settings;  // by Setting
    std::vector<SectionLines> sections;
    std::vector<double> samples;  // of the last sample block, as the reader reads them
    std::size_t lines_begin = 0;  // after the byte-order mark, if any
    std::size_t after_leading_comments = 0;  // after the comment lines at the top
};

struct ScanResult {
    std::optional<Refusal> refusal;  // the refusal the reader would give the same text
    CircuitLayout layout;            // complete only when the scan succeeded

    bool ok() const { return !refusal.has_value(); }
};

ScanResult ScanCircuitText(std::string_view text);

const std::optional<ValueLine>& LineOf(const CircuitLayout& layout, Setting setting);
const std::optional<ValueLine>& LineOf(const SectionLines& section, Field field);

}  // namespace vesk
