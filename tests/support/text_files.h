// Text as tests look at it: whole files and lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk::testing {

// The lines of `text` without their line feeds; a last line without one
// counts too.
std::vector<std::string> Lines(const std::string& text);

// The bytes of the file at `path`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// `text` with every `from` replaced by `to`, as when a message names a
// temporary file that the expected text calls FILE.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace vesk::testing
