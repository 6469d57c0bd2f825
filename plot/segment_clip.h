// Which pixels of one LineTo fall inside a box, found in integer arithmetic,
// so that a curve can be cut at the edge of its plot area without a clip
// operation on the canvas.
#pragma once

#include <optional>

#include "plot/pixel_geometry.h"

namespace vesk {

// The pixels of the platform's LineTo from `from` to `to`: the start lit,
// the end left out; along the major axis (x when the moves are equal) one
// pixel per step, the minor coordinate the start's plus i * d_minor /
// d_major rounded to the nearest, a tie going to the smaller coordinate.
// Coordinates up to 2^29 in size are safe.
PixelPoint LinePixel(PixelPoint from, PixelPoint to, long long step);

// The first and the last lit pixel of that line inside `box`, in the order
// the line passes them; none when no lit pixel is inside. The lit pixels in
// between are all inside: along the line both coordinates move one way.
struct LitSpan {
    PixelPoint first;
    PixelPoint last;
    friend bool operator==(const LitSpan&, const LitSpan&) = default;
};
std::optional<LitSpan> LitSpanInside(PixelPoint from, PixelPoint to, const PixelBox& box);

}  // namespace vesk
