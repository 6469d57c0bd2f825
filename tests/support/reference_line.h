// The pixels of the platform's LineTo, computed point by point from the
// line's equation with no running error term: the reference that the
// program's rasteriser and its curve thinning are checked against.
#pragma once

#include <compare>
#include <vector>

namespace vesk::testing {

struct Pixel {
    int x = 0;
    int y = 0;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

// The pixels of LineTo from (x0, y0) to (x1, y1), in the order the line
// passes them, inside [0, width) x [0, height) only: for each major
// coordinate (x where the moves are equal) from the start's up to, not
// including, the end's, the minor coordinate nearest to the exact line, a
// tie going to the smaller one.
std::vector<Pixel> ReferenceLinePixels(int x0, int y0, int x1, int y1, int width, int height);

// The same without the surface: every pixel of the line.
std::vector<Pixel> ReferenceLinePixels(int x0, int y0, int x1, int y1);

}  // namespace vesk::testing
