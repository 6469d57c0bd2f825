// Reads a circuit description file into the application's record.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuit/circuit_description.h"
#include "circuit/done_or_not.h"
#include "circuit/refusal.h"

namespace vesk {

// A whole file read, with what the user is to be told of it, or why it was
// refused: refused::FileOpen, MalformedLine, TooManyElements, TooManySamples
// or ReadError.
class ReadResult : public DoneOrNot<Refusal> {
public:
    using DoneOrNot::DoneOrNot;
    explicit ReadResult(std::vector<Warning> warnings) : warnings_(std::move(warnings)) {}

    const Refusal& refusal() const { return why(); }

    // In the order of the file, each value word read by its leading digits
    // or missing: warned::NumberWord, the first 100, then MoreNumberWords.
    // None when refused.
    const std::vector<Warning>& warnings() const { return warnings_; }

private:
    std::vector<Warning> warnings_;
};

// Reads the file at `path`. On success the record holds what the file names,
// every other setting, field and sample keeping its earlier value, and both
// counts are set. On any failure the record is left exactly as it was.
//
// Refusals that concern a line carry its number, counted from 1 as the reader
// splits the file, which is an editor's count except for very long lines: a
// line feed (alone or after a carriage return) ends a line, and a line longer
// than 1023 characters, its line feed included, is split every 1023
// characters, each piece counting as a line.
ReadResult ReadCircuitFile(const std::string& path, CircuitDescription& record);

// Reads a file's text held in memory, line by line as ReadCircuitFile reads
// a file (a text written for a file reads back as that file would).
ReadResult ReadCircuitText(std::string_view text, CircuitDescription& record);

}  // namespace vesk
