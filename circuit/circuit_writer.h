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

#include <cassert>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "circuit/circuit_description.h"
#include "circuit/circuit_keys.h"

namespace vesk {

// Why a text cannot be written, as a kind with its values.
namespace write_refused {

// A value is NaN, which no text reads back as: the first such value.
struct NotANumber {
    ValuePlace place;
    friend bool operator==(const NotANumber&, const NotANumber&) = default;
};

// More sections than a read can hold.
struct TooManySections {
    int limit = 0;
    friend bool operator==(const TooManySections&, const TooManySections&) = default;
};

// More samples than a read can hold.
struct TooManySamples {
    int limit = 0;
    friend bool operator==(const TooManySamples&, const TooManySamples&) = default;
};

}  // namespace write_refused

using WriteRefusal =
    std::variant<write_refused::NotANumber, write_refused::TooManySections, write_refused::TooManySamples>;

// The file's text, or why it cannot be written.
class WriteResult {
public:
    WriteResult(std::string text) : outcome_(std::move(text)) {}             // NOLINT: implicit on purpose
    WriteResult(WriteRefusal refusal) : outcome_(std::move(refusal)) {}      // NOLINT: implicit on purpose

    bool ok() const { return std::holds_alternative<std::string>(outcome_); }
    const std::string& text() const {
        assert(ok());
        return std::get<std::string>(outcome_);
    }
    const WriteRefusal& refusal() const {
        assert(!ok());
        return std::get<WriteRefusal>(outcome_);
    }

private:
    std::variant<std::string, WriteRefusal> outcome_;
};

WriteResult WriteCircuitText(const CircuitSettings& settings, std::span<const CircuitElement> sections,
                             std::span<const double> samples);

// The record's settings, its first element_count rows and first sample_count
// samples.
WriteResult WriteCircuitText(const CircuitDescription& record);

}  // namespace vesk
