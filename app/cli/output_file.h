#pragma once

#include <string>
#include <string_view>

namespace vesk {

// A file written whole or not at all: the bytes go, through a small buffer,
// to a temporary file in the same folder, which is renamed over the path
// only on Commit. A path of "-" means standard output. An output that is not
// committed leaves nothing behind.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The buffer to append text to; call Drain after each piece, so that it
    // is written out whenever it has grown past a few pages.
    std::string& text() { return buffer_; }
    void Drain() {
        if (buffer_.size() >= kChunk) WriteBuffer();
    }

    // Writes what is left and puts the file in place. Returns an empty string
    // on success, otherwise a message ready to show.
    std::string Commit();

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    void WriteBuffer();

    std::string path_;
    std::string temporary_;  // empty for standard output
    int fd_ = -1;
    int error_ = 0;          // errno of the first failure
    std::string buffer_;
};

// Writes `content` to `path` whole or not at all, as OutputFile does.
std::string WriteOutputFile(const std::string& path, std::string_view content);

}  // namespace vesk
