// The drawing operations the graphs need, over any surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vesk {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{192, 192, 192};

// Coordinates are integer pixels, origin top left, y growing downward.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // A hint that about `count` more operations follow, so that a recording
    // can make room once instead of growing step by step.
    virtual void ExpectOperations(std::size_t count) { (void)count; }

    virtual void SelectPen(Color color) = 0;    // solid, one pixel wide
    virtual void SelectBrush(Color color) = 0;  // solid fill
    // Outlined with the pen and filled with the brush.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual void SetBkColor(Color color) = 0;  // the cell behind each string is filled
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;  // from the current position, which moves to (x, y)
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;  // top-left corner at (x, y)
};

// A move to (x1, y1), then a line to (x2, y2) in the current pen.
inline void DrawSegment(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace vesk
