#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/output_failure.h"

namespace vesk {

// A file written whole or not at all: the bytes go, through a small buffer,
// to a temporary file in the same folder, which is renamed over the path
// only on Commit. A path of "-" means standard output. An output that is not
// committed leaves nothing behind.
class OutputFile {
public:
    // The most characters one Room may ask for.
    static constexpr std::size_t kLargestRoom = 4096;

    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Room for `bytes` (at most kLargestRoom) more characters at the end of
    // the text: write them from the pointer returned and hand the end of
    // what was written to Advance. The buffer is written out whenever it
    // has grown past a few pages.
    char* Room(std::size_t bytes);
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Appends `text`, of any length.
    void Append(std::string_view text);

    // Writes what is left and puts the file in place; the first failure, if
    // any, is returned.
    OutputResult Commit();

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    void WriteBuffer();
    void WriteOut(std::string_view bytes);
    void Fail(OutputFailureKind kind);

    std::string path_;
    std::string temporary_;  // empty for standard output
    int fd_ = -1;
    std::optional<OutputFailure> failure_;  // the first failure
    std::unique_ptr<char[]> buffer_;  // kChunk + kLargestRoom characters
    std::size_t used_ = 0;
};

// Writes `content` to `path` whole or not at all, as OutputFile does.
OutputResult WriteOutputFile(const std::string& path, std::string_view content);

}  // namespace vesk
