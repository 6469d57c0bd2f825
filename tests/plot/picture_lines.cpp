/*
 * Splits a recorded picture's listing at its first "pen 0 0 0" selection. The lines before it form
 * the grid part and the lines after it form the curve part. The two scanners then pick horizontal
 * grid rows and x = 0 labels out of any listing. Each split call lists the picture afresh, so the
 * grid and curve parts are built independently.
 */
#include "picture_lines.h"

#include <algorithm>
#include <cstdio>

namespace vesk::testing {
namespace {

const std::string kCurvePen = "pen 0 0 0";

// Finds only the first match, or end() when the listing never selects that pen.
std::vector<std::string>::const_iterator CurvePen(const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), kCurvePen);
}

}  // namespace

std::vector<std::string> GridPart(const Picture& picture) {
    const auto lines = ListPicture(picture);
    // With no curve pen the range runs to end(), so the whole listing counts as grid.
    return {lines.begin(), CurvePen(lines)};
}

std::vector<std::string> CurvePart(const Picture& picture) {
    const auto lines = ListPicture(picture);
    auto pen = CurvePen(lines);
    // The guard is needed because end() + 1 would step past the listing.
    if (pen == lines.end()) return {};
    return {pen + 1, lines.end()};
}

std::vector<int> HorizontalGridRows(const std::vector<std::string>& lines) {
    std::vector<int> rows;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        int y = 0;
        int y2 = 0;
        if (std::sscanf(lines[i].c_str(), "move 50 %d", &y) == 1 &&
            std::sscanf(lines[i + 1].c_str(), "line 1050 %d", &y2) == 1 && y == y2) {
            rows.push_back(y);
        }
    }
    return rows;
}

std::vector<std::string> ScaleLabels(const std::vector<std::string>& lines) {
    std::vector<std::string> labels;
    for (const std::string& line : lines) {
        // Dropping the 7 characters of "text 0 " keeps the row and the quoted text, e.g. "text 0
        // 44 \" 1\"" gives "44 \" 1\"".
        if (line.starts_with("text 0 ")) labels.push_back(line.substr(7));
    }
    return labels;
}

}  // namespace vesk::testing
