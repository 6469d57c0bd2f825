/*
 * Draws the tolerance band as one vertical line per sweep point, each clamped to the area's rows,
 * and then selects the black pen again.
 */
#include "plot/backdrop.h"

#include <algorithm>

namespace vesk {

void DrawValueBand(Canvas& canvas, const FramePanel& panel, const PixelBox& area,
                   std::span<const std::optional<int>> columns, const ValueBand& band) {
    canvas.SelectPen(kBandColor);
    // Only the points that all three sequences share are drawn; the extra entries of a longer
    // sequence are ignored.
    const std::size_t count = std::min({columns.size(), band.low.size(), band.high.size()});
    for (std::size_t b = 0; b < count; ++b) {
        const std::optional<int> low = ValueRow(panel, area, band.low[b]);
        const std::optional<int> high = ValueRow(panel, area, band.high[b]);
        if (!columns[b] || !low || !high) continue;
        const int top = std::clamp(std::min(*low, *high), area.top, area.bottom);
        const int bottom = std::clamp(std::max(*low, *high), area.top, area.bottom);
        // The line's end pixel is not drawn: one past the bottom one.
        DrawSegment(canvas, *columns[b], top, *columns[b], bottom + 1);
    }
    canvas.SelectPen(kBlack);
}

}  // namespace vesk
