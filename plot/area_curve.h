// A curve drawn point by point inside a plot area: cut at the area's edge
// in integer pixel space, so that nothing it draws lies outside, broken
// where a point has no pixel, and thinned column by column (ColumnReducer).
#pragma once

#include <optional>

#include "plot/canvas.h"
#include "plot/column_reducer.h"
#include "plot/pixel_geometry.h"

namespace vesk {

class AreaCurve {
public:
    // `area` is at least two pixels wide.
    AreaCurve(Canvas& canvas, const PixelBox& area) : area_(area), reducer_(canvas) {}

    // The next point of the curve, which may lie outside the area; none
    // breaks the curve. A line from a point inside the area lights the
    // pixels LineTo lights; one that crosses the edge lights those of a
    // line between its first and last pixel inside. Each piece of the curve
    // also lights its last point, so that a point alone between breaks shows.
    void Add(std::optional<PixelPoint> p);
    // Ends the curve: what it draws is on the canvas.
    void Finish();

private:
    void StartPiece(PixelPoint p);
    void EndPiece();

    PixelBox area_;
    ColumnReducer reducer_;
    std::optional<PixelPoint> previous_;  // the curve's last point, maybe outside
    bool piece_open_ = false;             // a piece ends at previous_, inside
    PixelPoint piece_end_;
};

}  // namespace vesk
