// What the window draws faintly behind a frequency view's curves: the band
// that the values of toleranced parts sweep through, and the curves of the
// previous drawing, so that an edit shows where the response came from.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plot/canvas.h"
#include "plot/engineering_frame.h"

namespace vesk {

inline constexpr Color kBandColor{214, 226, 240};   // light blue-grey
inline constexpr Color kTraceColor{176, 176, 176};  // lighter than every curve colour

// The lowest and the highest value at each sweep point, in the reading of
// the view's top panel.
struct ValueBand {
    std::vector<double> low;
    std::vector<double> high;
};

// A vertical line from the low to the high value in each point's column,
// kept inside `area`; a point without a column or a value is left out. The
// pen is the black one again afterwards.
void DrawValueBand(Canvas& canvas, const FramePanel& panel, const PixelBox& area,
                   std::span<const std::optional<int>> columns, const ValueBand& band);

}  // namespace vesk
