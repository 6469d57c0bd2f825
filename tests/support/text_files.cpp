/*
 * Helpers that split text into lines, read a whole file as bytes, and substitute strings.
 */
#include "text_files.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace vesk::testing {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line feed adds no empty line: "a\nb\n" gives {"a", "b"}.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // Searching resumes past the inserted text, so replacing "a" with "aa" in "a" yields "aa"
    // rather than looping.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace vesk::testing
