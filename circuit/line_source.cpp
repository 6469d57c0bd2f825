#include "circuit/line_source.h"

#include <cstring>

namespace vesk {

bool LineSource::Next(std::string_view& line) {
    std::size_t length = 0;
    while (length + 1 < kBufferSize) {
        int c = getc_unlocked(file_);
        if (c == EOF) break;
        if (c == '\r') {
            const int next = getc_unlocked(file_);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                ungetc(next, file_);
            }
        }
        buffer_[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (length == 0) return false;
    const void* nul = std::memchr(buffer_.data(), '\0', length);
    if (nul != nullptr) length = static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.data());
    line = std::string_view(buffer_.data(), length);
    return true;
}

}  // namespace vesk
