/*
 * Finds the word at or after a position in a line and returns it with the index just past it.
 */
#include "circuit/extract_token.h"

namespace vesk {

Token ExtractToken(std::string_view line, std::size_t position) {
    // A position past the line's end gives an empty word at the end.
    std::size_t begin = position < line.size() ? position : line.size();
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
    std::size_t end = begin;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\n') ++end;
    return {line.substr(begin, end - begin), end};
}

}  // namespace vesk
