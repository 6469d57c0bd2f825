/*
 * Pads each cell except a row's last to its column's widest cell, plus two spaces. Widths are
 * counted in bytes by size(). Rows may differ in length; a short row simply ends early.
 */
#include "app/cli/text_table.h"

#include <algorithm>

namespace vesk {

std::string FormatTable(const std::vector<TextRow>& rows) {
    std::vector<std::size_t> widths;
    for (const TextRow& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    std::string text;
    for (const TextRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line.append(widths[c] - row[c].size() + 2, ' ');
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace vesk
