#pragma once

#include <string_view>

namespace vesk {

struct Token {
    std::string_view word;  // empty when the rest of the line holds no word
    std::size_t end = 0;    // position of the character that ended the word
};

// Skips spaces and tabs from `position`, then takes the word up to the next
// space, tab or line feed, or the end of the line. Every other character, a
// carriage return included, belongs to the word.
Token ExtractToken(std::string_view line, std::size_t position);

}  // namespace vesk
