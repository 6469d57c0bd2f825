// A plain rasteriser of recorded pictures, written from the platform's rules
// and independent of Qt and of the exporter's line code: what the pixels of
// a PNG must be.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/canvas.h"
#include "reference_line.h"

namespace vesk::testing {

// The width and height of the cell that TextOut fills for a text.
using TextCellSize = std::function<std::pair<int, int>(std::string_view utf8)>;

// A white surface on which the operations of a picture are replayed by the
// rules: lines as above, rectangles outlined with the pen on their outermost
// pixels up to, not including, the second corner and filled with the brush
// inside. Text pixels depend on the font, so a text cell makes its pixels
// unknown until something else is drawn over them.
class ReferenceRaster final : public Canvas {
public:
    ReferenceRaster(int width, int height, TextCellSize text_cell);

    int width() const override { return width_; }
    int height() const override { return height_; }

    void SelectPen(Color color) override { pen_ = color; }
    void SelectBrush(Color color) override { brush_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetTextColor(Color) override {}
    void SetBkColor(Color) override {}
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

    // The colour the pixel must have; none inside a text cell.
    std::optional<Color> At(int x, int y) const;

private:
    void Set(int x, int y, std::optional<Color> color);

    int width_;
    int height_;
    TextCellSize text_cell_;
    std::vector<std::optional<Color>> pixels_;
    Color pen_ = kBlack;
    Color brush_ = kWhite;
    int current_x_ = 0;
    int current_y_ = 0;
};

}  // namespace vesk::testing
