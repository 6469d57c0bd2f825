/*
 * Draws the frame shared by the graphs onto a canvas the caller owns. The constructor has to run
 * first: it clears the surface and leaves the grey pen selected for the axis grid. SelectCurvePen
 * then switches to black for the curves.
 */
#include "plot/plot_frame.h"

#include "plot/layout.h"
#include "plot/number_format.h"

namespace vesk {

PlotFrame::PlotFrame(Canvas& canvas) : canvas_(canvas) {
    canvas_.SelectPen(kWhite);
    canvas_.SelectBrush(kWhite);
    canvas_.Rectangle(0, 0, canvas_.width(), canvas_.height());
    canvas_.SelectPen(kGrey);
    canvas_.SetTextColor(kBlack);
    canvas_.SetBkColor(kWhite);
}

void PlotFrame::DrawHorizontalAxis(std::span<const VerticalSpan> spans) {
    for (int i = 0; i < kAxisPositions; ++i) {
        const int x = kGridLeft + kAxisStep * i;
        // At each position, every span goes down before the label; DrawSegment issues the
        // move-and-line pair on the canvas.
        for (const VerticalSpan& span : spans) DrawSegment(canvas_, x, span.top, x, span.bottom);
        canvas_.TextOut(x - kAxisLabelOffset, kAxisLabelTop, FormatFixed(static_cast<double>(i) * 0.1, 1, 3));
    }
}

void PlotFrame::DrawCaption(std::string_view text) { canvas_.TextOut(kCaptionLeft, kCaptionTop, text); }

void PlotFrame::SelectCurvePen() { canvas_.SelectPen(kBlack); }

}  // namespace vesk
