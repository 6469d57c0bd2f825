// Opening and reading a circuit file: a regular file only, so that a folder,
// a FIFO or a device is refused without blocking on it.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "circuit/refusal.h"

namespace vesk {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The file open for reading in binary, or null when it is no readable
// regular file.
FilePtr OpenRegularFile(const std::string& path);

// The whole file's bytes, or why not: refused::FileOpen or ReadError.
struct FileText {
    std::string text;
    std::optional<Refusal> refusal;
};
FileText ReadRegularFile(const std::string& path);

}  // namespace vesk
