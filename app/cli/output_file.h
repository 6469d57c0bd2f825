#pragma once

#include <string>
#include <string_view>

namespace vesk {

// Writes `content` to `path` whole or not at all: the bytes go to a temporary
// file in the same folder, which is renamed over `path` only once complete.
// A path of "-" means standard output. Returns an empty string on success,
// otherwise a message ready to show.
std::string WriteOutputFile(const std::string& path, std::string_view content);

}  // namespace vesk
