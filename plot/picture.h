// A recorded drawing: the drawing operations in the order they were made and
// the size of the surface they were made on. A plain value: the window keeps
// the last one and replays it on every repaint, the exporters replay it into
// images.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/huge_page_block.h"
#include "plot/canvas.h"
#include "plot/layout.h"

namespace vesk {

enum class DrawOpKind : std::uint8_t {
    kSelectPen,
    kSelectBrush,
    kRectangle,
    kSetTextColor,
    kSetBkColor,
    kMoveTo,
    kLineTo,
    kTextOut,
};

// One operation of the Canvas interface with its arguments. The texts live in
// one buffer of the picture, so that a long curve costs no allocation per
// point.
struct DrawOp {
    DrawOpKind kind = DrawOpKind::kMoveTo;
    Color color{};                // pens, brush and text colours
    std::int32_t x = 0;           // MoveTo, LineTo, TextOut, first corner of Rectangle
    std::int32_t y = 0;
    std::int32_t x2 = 0;          // second corner of Rectangle
    std::int32_t y2 = 0;
    std::uint32_t text_begin = 0; // TextOut: its UTF-8 text within Picture::texts
    std::uint32_t text_size = 0;
};

struct Picture {
    int width = kPictureWidth;
    int height = kPictureHeight;
    // A long curve records megabytes of operations: they go on huge pages
    // where the kernel gives them, since first touching 4 KB pages costs more
    // than recording.
    std::vector<DrawOp, HugePageAllocator<DrawOp>> ops;
    std::string texts;  // the texts of all TextOut operations, one after the other

    std::string_view TextOf(const DrawOp& op) const {
        return std::string_view(texts).substr(op.text_begin, op.text_size);
    }
    bool empty() const { return ops.empty(); }
};

// Performs the picture's operations, in order, on `canvas`.
void ReplayPicture(const Picture& picture, Canvas& canvas);

// One readable line per operation ("pen 192 192 192", "move 50 50",
// "line 50 750", "text 40 770 \"0.0\"", ...), for tests and diagnostics: the
// picture replayed onto a canvas that writes each call it gets as a line.
std::vector<std::string> ListPicture(const Picture& picture);

}  // namespace vesk
