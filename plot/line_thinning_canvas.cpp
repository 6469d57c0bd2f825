/*
 * Passes drawing to a target canvas while lines are thinned by the reducer. MoveTo opens a run,
 * and LineTo extends it, opening one from the remembered position if needed. Every other
 * operation, and the destructor, first calls EndLines, so finished lines reach the target before
 * any pen change, fill or text.
 */
#include "plot/line_thinning_canvas.h"

namespace vesk {

void LineThinningCanvas::EndLines() {
    if (!in_lines_) return;
    reducer_.Finish();
    in_lines_ = false;
}

void LineThinningCanvas::SelectPen(Color color) {
    EndLines();
    target_.SelectPen(color);
}

void LineThinningCanvas::SelectBrush(Color color) {
    EndLines();
    target_.SelectBrush(color);
}

void LineThinningCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    EndLines();
    target_.Rectangle(x1, y1, x2, y2);
}

void LineThinningCanvas::SetTextColor(Color color) {
    EndLines();
    target_.SetTextColor(color);
}

void LineThinningCanvas::SetBkColor(Color color) {
    EndLines();
    target_.SetBkColor(color);
}

void LineThinningCanvas::MoveTo(int x, int y) {
    position_ = {x, y};
    reducer_.MoveTo(position_);
    in_lines_ = true;
}

void LineThinningCanvas::LineTo(int x, int y) {
    if (!in_lines_) {
        reducer_.MoveTo(position_);  // the line starts at the current position
        in_lines_ = true;
    }
    // The position is kept so that a LineTo after an interrupting operation starts where the last
    // line ended.
    position_ = {x, y};
    reducer_.LineTo(position_);
}

void LineThinningCanvas::TextOut(int x, int y, std::string_view utf8) {
    EndLines();
    target_.TextOut(x, y, utf8);
}

}  // namespace vesk
