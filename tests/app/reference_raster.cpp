#include "reference_raster.h"

#include <algorithm>
#include <cstdint>

namespace vesk::testing {
namespace {

// Wide enough for any product of two int differences.
__extension__ using Wide = __int128;

// floor(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The integer nearest to p / n (n > 0), halves rounded down:
// ceil(p / n - 1/2) = -floor((n - 2p) / 2n).
Wide NearestHalfDown(Wide p, Wide n) { return -FloorDiv(n - 2 * p, 2 * n); }

}  // namespace

std::vector<Pixel> ReferenceLinePixels(int x0, int y0, int x1, int y1, int width, int height) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool x_major = std::max(dx, -dx) >= std::max(dy, -dy);
    const std::int64_t major0 = x_major ? x0 : y0;
    const std::int64_t minor0 = x_major ? y0 : x0;
    const std::int64_t major_delta = x_major ? dx : dy;
    const std::int64_t minor_delta = x_major ? dy : dx;
    const std::int64_t n = std::max(major_delta, -major_delta);
    const std::int64_t major_limit = x_major ? width : height;
    const std::int64_t minor_limit = x_major ? height : width;
    // The major coordinates the line covers, its end left out.
    const std::int64_t low = major_delta > 0 ? major0 : major0 - n + 1;
    const std::int64_t high = major_delta > 0 ? major0 + n - 1 : major0;

    std::vector<Pixel> pixels;
    for (std::int64_t major = std::max<std::int64_t>(low, 0); major <= std::min(high, major_limit - 1); ++major) {
        const std::int64_t step = major_delta > 0 ? major - major0 : major0 - major;
        const auto minor = static_cast<std::int64_t>(minor0 + NearestHalfDown(Wide{step} * minor_delta, n));
        if (minor < 0 || minor >= minor_limit) continue;
        pixels.push_back(x_major ? Pixel{static_cast<int>(major), static_cast<int>(minor)}
                                 : Pixel{static_cast<int>(minor), static_cast<int>(major)});
    }
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

ReferenceRaster::ReferenceRaster(int width, int height, TextCellSize text_cell)
    : width_(width),
      height_(height),
      text_cell_(std::move(text_cell)),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite) {}

void ReferenceRaster::Set(int x, int y, std::optional<Color> color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

std::optional<Color> ReferenceRaster::At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void ReferenceRaster::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2) - 1;
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) {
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
    for (const Pixel& p : ReferenceLinePixels(current_x_, current_y_, x, y, width_, height_)) Set(p.x, p.y, pen_);
    MoveTo(x, y);
}

void ReferenceRaster::TextOut(int x, int y, std::string_view utf8) {
    const auto [cell_width, cell_height] = text_cell_(utf8);
    for (int row = y; row < y + cell_height; ++row) {
        for (int column = x; column < x + cell_width; ++column) Set(column, row, std::nullopt);
    }
}

}  // namespace vesk::testing
