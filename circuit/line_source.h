// Reads a text file line by line the way fgets with a 1024-character buffer
// does on a text-mode stream: a CR LF pair reads as one line feed, and a line
// holds at most 1023 characters, the rest continuing as the next line.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

namespace vesk {

class LineSource {
public:
    static constexpr std::size_t kBufferSize = 1024;

    explicit LineSource(std::FILE* file) : file_(file) {}

    // The next line, its line feed included when it has one; false at the end
    // of the file or on a read error (see failed()). The view stops at the
    // first NUL byte, as every string function on the line would; it stays
    // valid until the next call.
    bool Next(std::string_view& line);

    bool failed() const { return std::ferror(file_) != 0; }

private:
    std::FILE* file_;
    std::array<char, kBufferSize> buffer_{};
};

}  // namespace vesk
