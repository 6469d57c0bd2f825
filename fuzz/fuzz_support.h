// What the fuzz targets share: the input as a file, bit-exact comparison of
// records, and the well-formedness of the texts shown to users.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "circuit/circuit_description.h"
#include "circuit/circuit_reader.h"

namespace vesk::fuzz {

// The fuzzer's bytes as an anonymous in-memory file that the reader opens by
// path like any other regular file; closed when this object goes.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

// Reads `text` into `record` through a MemoryFile, as the reader reads a file.
ReadResult ReadText(const std::string& text, CircuitDescription& record);

// Every setting, row field, sample (all MAX_SAMPLES of them) and count
// compared bit for bit, so that NaN equals NaN and 0.0 differs from -0.0.
bool SameBits(const CircuitDescription& a, const CircuitDescription& b);

// A record whose every field holds a distinct value, to show which fields a
// read wrote and which it kept.
void FillWithPattern(CircuitDescription& record);

// One such record, made on first use and never changed.
const CircuitDescription& PatternedRecord();

bool IsValidUtf8(std::string_view text);

// Ends the run with a report that libFuzzer counts as a crash.
[[noreturn]] void Fail(const char* what, std::string_view detail = {});

}  // namespace vesk::fuzz
