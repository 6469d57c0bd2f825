// Draws a curve point by point in the current pen, where a point may have no
// pixel row: such a point breaks the curve, and the next point that has a row
// starts it anew with a move.
#pragma once

#include <optional>

#include "plot/canvas.h"

namespace vesk {

// Rows beyond this distance from the origin are drawn at it, so that a line
// towards an infinite or huge value leaves the picture in its direction.
inline constexpr int kCurveRowLimit = 32767;

// The pixel row of a point from its row computed in double and already
// rounded to a whole number: none for NaN, limited to +-kCurveRowLimit.
std::optional<int> CurveRow(double whole_row);

class CurveTracer {
public:
    explicit CurveTracer(Canvas& canvas) : canvas_(canvas) {}

    // Starts the curve at (x, row).
    void MoveTo(int x, std::optional<int> row);
    // Continues the curve to (x, row).
    void LineTo(int x, std::optional<int> row);

private:
    Canvas& canvas_;
    bool has_position_ = false;
};

}  // namespace vesk
