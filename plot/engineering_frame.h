// The engineering frame of the frequency views: one or two plot areas over
// one frequency axis, each framed in black with a grey grid at its ticks,
// labels left of it and its axis title above it; the frequency labels and
// the frequency axis title below the last area; a title line at the top.
// Curves are drawn afterwards, each inside its area (DrawAreaCurve). A time
// axis takes the frequency axis's place where waveforms are compared.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "plot/axis.h"
#include "plot/canvas.h"
#include "plot/pixel_geometry.h"

namespace vesk {

// The plot areas span x = 80..1079, 1000 pixel columns; one area spans
// y = 56..760, two span 56..380 and 436..760. The frames lie one pixel
// outside them.
PixelBox PanelArea(int index, int panel_count);

struct FramePanel {
    const Axis* axis = nullptr;
    std::string_view title;  // "gain [dB]"
    bool downward = false;   // values grow downward, as in the level graph
};

// Clears the surface and draws everything but the curves; the black pen is
// selected at the end, for the curves. `panels` holds one or two panels.
// The horizontal axis is the frequency's unless another title is given.
void DrawEngineeringFrame(Canvas& canvas, std::string_view title, const Axis& frequency,
                          std::span<const FramePanel> panels, std::string_view axis_title = "frequency [Hz]");

// The pixel column of a frequency: the axis fraction across the areas'
// width, rounded to the nearest; none for a fraction that is not finite.
std::optional<int> FrequencyColumn(const Axis& frequency, double hz);
std::vector<std::optional<int>> FrequencyColumns(const Axis& frequency, std::span<const double> hz);

// The pixel row of a value in `area`: the axis fraction rounded to the
// nearest row. +-infinity (a fraction that is) lies on the edge the value
// grows toward or away from; finite rows stay within a million pixels of the
// area; NaN has none.
std::optional<int> ValueRow(const FramePanel& panel, const PixelBox& area, double value);

// The curve through (columns[i], rows of values[i]) inside `area`; a point
// with no column or no row breaks it.
void DrawAreaCurve(Canvas& canvas, const FramePanel& panel, const PixelBox& area,
                   std::span<const std::optional<int>> columns, std::span<const double> values);

}  // namespace vesk
