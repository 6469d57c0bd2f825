/*
 * Turns each Canvas call into one DrawOp appended to the picture, so replaying the picture repeats
 * the calls in the same order. TakePicture hands the recording out and leaves an empty picture of
 * the same size behind.
 */
#include "plot/recording_canvas.h"

#include <utility>

namespace vesk {

RecordingCanvas::RecordingCanvas(int width, int height) {
    picture_.width = width;
    picture_.height = height;
}

void RecordingCanvas::SelectPen(Color color) { Record({.kind = DrawOpKind::kSelectPen, .color = color}); }

void RecordingCanvas::SelectBrush(Color color) { Record({.kind = DrawOpKind::kSelectBrush, .color = color}); }

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record({.kind = DrawOpKind::kRectangle, .x = x1, .y = y1, .x2 = x2, .y2 = y2});
}

void RecordingCanvas::SetTextColor(Color color) { Record({.kind = DrawOpKind::kSetTextColor, .color = color}); }

void RecordingCanvas::SetBkColor(Color color) { Record({.kind = DrawOpKind::kSetBkColor, .color = color}); }

void RecordingCanvas::MoveTo(int x, int y) { Record({.kind = DrawOpKind::kMoveTo, .x = x, .y = y}); }

void RecordingCanvas::LineTo(int x, int y) { Record({.kind = DrawOpKind::kLineTo, .x = x, .y = y}); }

void RecordingCanvas::TextOut(int x, int y, std::string_view utf8) {
    // The offset is read before the append below, so it is where this text starts in texts; after
    // texts "ab", TextOut "c" records begin 2 and size 1.
    Record({.kind = DrawOpKind::kTextOut,
            .x = x,
            .y = y,
            .text_begin = static_cast<std::uint32_t>(picture_.texts.size()),
            .text_size = static_cast<std::uint32_t>(utf8.size())});
    picture_.texts.append(utf8);
}

Picture RecordingCanvas::TakePicture() {
    Picture taken = std::move(picture_);
    // A moved-from Picture is rebuilt rather than reused, and width and height are kept so that
    // later drawing reports the same surface size.
    picture_ = Picture{.width = taken.width, .height = taken.height, .ops = {}, .texts = {}};
    return taken;
}

}  // namespace vesk
