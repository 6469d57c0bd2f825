// Writes the text of a circuit file from plain values: the settings, the
// sections of the ladder and the samples of the waveform. Reading the text
// gives back every value bit for bit (-0.0, subnormals and infinities
// included).
//
// Layout: the six settings, one a line; then a block for each section,
// "begin", "type N", "R", "L1", "C1", "end", every field written whatever the
// type uses, because the reader keeps a row's earlier values for the fields a
// block does not name and the file alone should define the section; then, when
// there are samples, "begin_hakei_data", one sample a line, "end". Lines end
// with a line feed. Writing the text to a file is left to the caller.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "circuit/circuit_description.h"
#include "circuit/circuit_keys.h"

namespace vesk {

enum class WriteStatus {
    Written,
    NotANumber,       // a value is NaN, which no text reads back as
    TooManySections,  // more sections than a read can hold
    TooManySamples,   // more samples than a read can hold
};

struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    std::string text;                 // the file's text when written, empty otherwise
    std::optional<ValuePlace> place;  // for NotANumber, the first value that is NaN
    std::string message;              // empty when written, otherwise ready to show

    bool ok() const { return status == WriteStatus::Written; }
};

WriteResult WriteCircuitText(const CircuitSettings& settings, std::span<const CircuitElement> sections,
                             std::span<const double> samples);

// The record's settings, its first element_count rows and first sample_count
// samples.
WriteResult WriteCircuitText(const CircuitDescription& record);

}  // namespace vesk
