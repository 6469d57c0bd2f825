// Reads a circuit description file into the application's record.
#pragma once

#include <string>

#include "circuit/circuit_description.h"

namespace vesk {

enum class ReadStatus {
    Read,             // the whole file was read and the record updated
    OpenError,        // not a readable regular file: "file open error"
    Malformed,        // a line not allowed where it stands: "error : <line>"
    TooManyElements,  // more element blocks than the record holds
    TooManySamples,   // more samples in one block than the record holds
    ReadError,        // the file could not be read to its end
};

struct ReadResult {
    ReadStatus status = ReadStatus::Read;
    std::string message;  // empty on success, otherwise ready to show

    bool ok() const { return status == ReadStatus::Read; }
};

// Reads the file at `path`. On success the record holds what the file names,
// every other setting, field and sample keeping its earlier value, and both
// counts are set. On any failure the record is left exactly as it was.
ReadResult ReadCircuitFile(const std::string& path, CircuitDescription& record);

}  // namespace vesk
