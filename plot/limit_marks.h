// A limit file's limit lines over the panels of a frequency view: each
// line whose quantity the panel shows as a level line across its band in a
// colour of its own, with a tick at each sweep point where the curve breaks
// it.
#pragma once

#include <optional>
#include <span>

#include "analysis/quantity_table.h"
#include "circuit/limit_lines.h"
#include "plot/canvas.h"
#include "plot/engineering_frame.h"

namespace vesk {

// The limit as the panel's reading shows it: the level's limit as it is, or
// negated (and its bound turned over) for the gain; the return loss's on the
// return-loss panel (-s11_db); the delay's and the VSWR's as they are.
// Nothing when the panel does not show the line's quantity.
struct ShownLimit {
    double value = 0.0;
    bool upper = true;  // the curve breaks it by rising above it
};
std::optional<ShownLimit> LimitInReading(const LimitLine& line, const QuantityReading& reading);

// The colour of the i-th limit line of a limit file.
Color LimitColor(std::size_t index);

// Draws the limit lines that the panel shows, inside `area`; `columns` and
// `values` are the panel's curve as DrawAreaCurve takes it, `frequencies`
// the sweep. The pen is the black one again afterwards.
void DrawLimitLines(Canvas& canvas, const Axis& frequency, const FramePanel& panel, const PixelBox& area,
                    const QuantityReading& reading, std::span<const LimitLine> lines,
                    std::span<const double> frequencies, std::span<const std::optional<int>> columns,
                    std::span<const double> values);

}  // namespace vesk
