// Helpers that cut a recorded graph into the parts the tests look at.
#pragma once

#include <string>
#include <vector>

#include "plot/picture.h"
// Graph tests make their records with the shared helpers.
#include "records.h"

namespace vesk::testing {

// The listing up to, not including, the selection of the black curve pen.
std::vector<std::string> GridPart(const Picture& picture);
// The listing after the selection of the black curve pen.
std::vector<std::string> CurvePart(const Picture& picture);

// Rows of the horizontal grid lines: each "move 50 y" followed by "line 1050 y".
std::vector<int> HorizontalGridRows(const std::vector<std::string>& lines);
// Texts of the labels drawn at x = 0, in order, each with its row.
std::vector<std::string> ScaleLabels(const std::vector<std::string>& lines);

}  // namespace vesk::testing
