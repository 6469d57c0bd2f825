/*
 * Next fills the object's one buffer, so each returned view is overwritten by the following call.
 */
#include "circuit/line_source.h"

#include <algorithm>

namespace vesk {

bool LineSource::Next(std::string_view& line) {
    std::size_t length = 0;
    std::size_t text_length = kBufferSize;  // up to the first NUL, if any
    // One slot stays unused, so a line holds at most 1023 characters.
    while (length + 1 < kBufferSize) {
        int c = getc_unlocked(file_);
        if (c == EOF) break;
        // A CR without a following LF stays a character of the line; the byte peeked after it is
        // pushed back.
        if (c == '\r') {
            const int next = getc_unlocked(file_);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                ungetc(next, file_);
            }
        }
        // Only the first NUL's position is kept; bytes after it still fill the buffer, so the line
        // ends where it would without the NUL.
        if (c == '\0' && text_length == kBufferSize) text_length = length;
        buffer_[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (length == 0) return false;
    line = std::string_view(buffer_.data(), std::min(length, text_length));
    return true;
}

}  // namespace vesk
