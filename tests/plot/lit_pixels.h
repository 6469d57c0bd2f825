// The pixels a picture's lines light, by the reference LineTo rule, for tests
// of the code that thins and clips curves.
#pragma once

#include <compare>
#include <set>
#include <string_view>
#include <vector>

#include "plot/canvas.h"
#include "plot/pixel_geometry.h"
#include "reference_line.h"

namespace vesk::testing {

// A canvas that only keeps the set of pixels its lines light, anywhere.
class LitPixels final : public Canvas {
public:
    int width() const override { return 1 << 20; }
    int height() const override { return 1 << 20; }
    void SelectPen(Color) override {}
    void SelectBrush(Color) override {}
    void Rectangle(int, int, int, int) override {}
    void SetTextColor(Color) override {}
    void SetBkColor(Color) override {}
    void MoveTo(int x, int y) override { position_ = {x, y}; }
    void LineTo(int x, int y) override;
    void TextOut(int, int, std::string_view) override {}

    const std::set<Pixel>& lit() const { return lit_; }

private:
    PixelPoint position_;
    std::set<Pixel> lit_;
};

}  // namespace vesk::testing
