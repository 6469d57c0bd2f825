/*
 * Replays canvas operations onto a grid of optional colours that starts all white. Lines take
 * their pixels from ReferenceLinePixels, rectangles are outlined with the pen and filled with the
 * brush, and text makes its cell unknown. Set clips every write to the surface; At expects
 * coordinates inside it.
 */
#include "reference_raster.h"

#include <algorithm>

namespace vesk::testing {
ReferenceRaster::ReferenceRaster(int width, int height, TextCellSize text_cell)
    : width_(width),
      height_(height),
      text_cell_(std::move(text_cell)),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite) {}

void ReferenceRaster::Set(int x, int y, std::optional<Color> color) {
    // Writes outside the surface are dropped, so shapes that reach past an edge are clipped there.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

std::optional<Color> ReferenceRaster::At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void ReferenceRaster::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    // The larger corner is excluded: Rectangle(0, 0, 3, 2) covers columns 0 to 2 and rows 0 and 1,
    // and all of those pixels are edge pixels.
    const int right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) {
            // Edges are tested against the unclipped bounds, so where a side lies off the surface
            // its pixels on the border get the brush.
            const bool edge = x == left || x == right || y == top || y == bottom;
            Set(x, y, edge ? pen_ : brush_);
        }
    }
}

void ReferenceRaster::MoveTo(int x, int y) {
    current_x_ = x;
    current_y_ = y;
}

void ReferenceRaster::LineTo(int x, int y) {
    // The line is clipped to the surface, and the current point moves to its end, so successive
    // LineTo calls chain.
    for (const Pixel& p : ReferenceLinePixels(current_x_, current_y_, x, y, width_, height_)) Set(p.x, p.y, pen_);
    MoveTo(x, y);
}

void ReferenceRaster::TextOut(int x, int y, std::string_view utf8) {
    // The caller's callback sets the cell size; a cell of zero width or height changes nothing.
    const auto [cell_width, cell_height] = text_cell_(utf8);
    for (int row = y; row < y + cell_height; ++row) {
        for (int column = x; column < x + cell_width; ++column) Set(column, row, std::nullopt);
    }
}

}  // namespace vesk::testing
