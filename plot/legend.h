// The legend of a picture that compares files: a framed white box in the top
// right corner of a plot area, one row per file with a short line in the
// colour of its curves and its name.
#pragma once

#include <span>
#include <string_view>

#include "plot/canvas.h"
#include "plot/pixel_geometry.h"

namespace vesk {

// The colour of the curves of the index-th file drawn in one picture: black
// for the first, as a single file's curves, then colours told apart easily
// (also by most colour-blind eyes) for up to eight more.
inline constexpr Color kCurveColors[] = {
    {0, 0, 0},     {213, 94, 0},  {0, 114, 178},  {0, 158, 115}, {204, 121, 167},
    {230, 159, 0}, {86, 180, 233}, {128, 64, 0},  {120, 120, 120},
};

struct LegendEntry {
    Color color;
    std::string_view name;
};

// Draws the legend inside `area` and leaves the black pen selected.
void DrawLegend(Canvas& canvas, const PixelBox& area, std::span<const LegendEntry> entries);

}  // namespace vesk
