// The steps both graphs take around their own drawing: clearing the surface,
// the grid pen and text colours, the horizontal axis with its eleven labels,
// and the caption. The canvas owns its pens and brush, so closing the drawing
// releases nothing here.
#pragma once

#include <span>
#include <string_view>

#include "plot/canvas.h"

namespace vesk {

// A vertical grid segment that a graph draws at each axis position.
struct VerticalSpan {
    int top = 0;
    int bottom = 0;
};

class PlotFrame {
public:
    // Opening: clears the whole surface to white, outline included, then
    // selects the grey grid pen and black text on an opaque white cell.
    explicit PlotFrame(Canvas& canvas);

    // At each position x = 50, 150, ..., 1050: the graph's vertical grid
    // segments, each a move to (x, top) and a line to (x, bottom), then the
    // label "%3.1f" of i * 0.1 at (x - 10, 770).
    void DrawHorizontalAxis(std::span<const VerticalSpan> spans);

    // The graph's caption at (460, 790).
    void DrawCaption(std::string_view text);

    // The black pen, for the curves once the grid is drawn.
    void SelectCurvePen();

private:
    Canvas& canvas_;
};

}  // namespace vesk
