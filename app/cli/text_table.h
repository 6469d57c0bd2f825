// Rows of words printed as columns: each column as wide as its widest word,
// left-aligned, two spaces apart.
#pragma once

#include <string>
#include <vector>

namespace vesk {

using TextRow = std::vector<std::string>;

std::string FormatTable(const std::vector<TextRow>& rows);

}  // namespace vesk
