// Integer pixel points and rectangles for drawing curves inside a plot area.
#pragma once

namespace vesk {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The pixels from (left, top) to (right, bottom), both corners included.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(PixelPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

}  // namespace vesk
