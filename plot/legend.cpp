#include "plot/legend.h"

#include <algorithm>

#include "plot/text_width.h"

namespace vesk {
namespace {

constexpr int kMargin = 8;      // between the box and the area's frame
constexpr int kPadding = 6;     // inside the box
constexpr int kSwatchWidth = 24;  // the line in the curves' colour
constexpr int kSwatchGap = 6;   // between it and the name

}  // namespace

void DrawLegend(Canvas& canvas, const PixelBox& area, std::span<const LegendEntry> entries) {
    int widest = 0;
    for (const LegendEntry& entry : entries) widest = std::max(widest, TextWidth(entry.name));
    const int right = area.right - kMargin;
    const int left = right - (2 * kPadding + kSwatchWidth + kSwatchGap + widest);
    const int top = area.top + kMargin;
    const int bottom = top + 2 * kPadding + kTextHeight * static_cast<int>(entries.size());
    canvas.SelectPen(kBlack);
    canvas.SelectBrush(kWhite);
    canvas.Rectangle(left, top, right, bottom);
    int y = top + kPadding;
    for (const LegendEntry& entry : entries) {
        const int x = left + kPadding;
        const int middle = y + kTextHeight / 2;
        canvas.SelectPen(entry.color);
        // Two rows thick, so that the colour shows.
        DrawSegment(canvas, x, middle, x + kSwatchWidth, middle);
        DrawSegment(canvas, x, middle + 1, x + kSwatchWidth, middle + 1);
        canvas.TextOut(x + kSwatchWidth + kSwatchGap, y, entry.name);
        y += kTextHeight;
    }
    canvas.SelectPen(kBlack);
}

}  // namespace vesk
