/*
 * Turns double rows into pixel rows and draws a curve that breaks at points without a row,
 * tracking only whether the canvas has a current position.
 */
#include "plot/curve_tracer.h"

#include <cmath>

namespace vesk {

std::optional<int> CurveRow(double whole_row) {
    if (std::isnan(whole_row)) return std::nullopt;
    // The limits are checked before the cast, so infinite or huge rows never reach an out-of-range
    // int conversion.
    if (whole_row > kCurveRowLimit) return kCurveRowLimit;
    if (whole_row < -kCurveRowLimit) return -kCurveRowLimit;
    return static_cast<int>(whole_row);
}

void CurveTracer::MoveTo(int x, std::optional<int> row) {
    has_position_ = row.has_value();
    if (has_position_) canvas_.MoveTo(x, *row);
}

void CurveTracer::LineTo(int x, std::optional<int> row) {
    if (!row) {
        has_position_ = false;
    } else if (has_position_) {
        canvas_.LineTo(x, *row);
    } else {
        MoveTo(x, row);
    }
}

}  // namespace vesk
