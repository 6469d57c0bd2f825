// A plain reference for the pixels that lines light, written from the
// platform's LineTo rule with no running error term, for tests of the code
// that thins and clips curves.
#pragma once

#include <compare>
#include <set>
#include <string_view>
#include <vector>

#include "plot/canvas.h"
#include "plot/pixel_geometry.h"

namespace vesk::testing {

struct Pixel {
    int x = 0;
    int y = 0;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

// The pixels of LineTo from `from` to `to`, in the order the line passes
// them: one for each major coordinate from the start's up to, not including,
// the end's (x is major when the moves are equal), the minor coordinate
// nearest to the exact line, a tie going to the smaller one.
std::vector<Pixel> LineToPixels(PixelPoint from, PixelPoint to);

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
