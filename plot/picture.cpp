/*
 * Replays a recorded Picture on any canvas, one call per recorded operation in order. ListPicture
 * replays onto a ListingCanvas, which turns each call into one text line. The result is a readable
 * listing with one line per operation, e.g. "move 50 60" or "pen 0 0 0". Width and height are
 * answered from the picture itself.
 */
#include "plot/picture.h"

namespace vesk {
namespace {

// Gives "r g b" in decimal, e.g. {213, 94, 0} becomes "213 94 0".
std::string ColorText(Color c) {
    return std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b);
}

std::string PointText(int x, int y) { return std::to_string(x) + ' ' + std::to_string(y); }

// A canvas that writes each operation as one readable line.
class ListingCanvas final : public Canvas {
public:
    // Both references are kept, so the picture and the line vector must outlive the canvas.
    ListingCanvas(const Picture& picture, std::vector<std::string>& lines) : picture_(picture), lines_(lines) {}

    int width() const override { return picture_.width; }
    int height() const override { return picture_.height; }

    void SelectPen(Color color) override { lines_.push_back("pen " + ColorText(color)); }
    void SelectBrush(Color color) override { lines_.push_back("brush " + ColorText(color)); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        lines_.push_back("rectangle " + PointText(x1, y1) + ' ' + PointText(x2, y2));
    }
    void SetTextColor(Color color) override { lines_.push_back("text-color " + ColorText(color)); }
    void SetBkColor(Color color) override { lines_.push_back("bk-color " + ColorText(color)); }
    void MoveTo(int x, int y) override { lines_.push_back("move " + PointText(x, y)); }
    void LineTo(int x, int y) override { lines_.push_back("line " + PointText(x, y)); }
    void TextOut(int x, int y, std::string_view utf8) override {
        // The text is written between double quotes exactly as given.
        lines_.push_back("text " + PointText(x, y) + " \"" + std::string(utf8) + '"');
    }

private:
    const Picture& picture_;
    std::vector<std::string>& lines_;
};

}  // namespace

void ReplayPicture(const Picture& picture, Canvas& canvas) {
    for (const DrawOp& op : picture.ops) {
        // A kind outside these cases calls nothing on the canvas.
        switch (op.kind) {
            case DrawOpKind::kSelectPen:
                canvas.SelectPen(op.color);
                break;
            case DrawOpKind::kSelectBrush:
                canvas.SelectBrush(op.color);
                break;
            case DrawOpKind::kRectangle:
                canvas.Rectangle(op.x, op.y, op.x2, op.y2);
                break;
            case DrawOpKind::kSetTextColor:
                canvas.SetTextColor(op.color);
                break;
            case DrawOpKind::kSetBkColor:
                canvas.SetBkColor(op.color);
                break;
            case DrawOpKind::kMoveTo:
                canvas.MoveTo(op.x, op.y);
                break;
            case DrawOpKind::kLineTo:
                canvas.LineTo(op.x, op.y);
                break;
            case DrawOpKind::kTextOut:
                // The text is fetched from the picture through TextOf.
                canvas.TextOut(op.x, op.y, picture.TextOf(op));
                break;
        }
    }
}

std::vector<std::string> ListPicture(const Picture& picture) {
    std::vector<std::string> lines;
    // Each operation writes exactly one line, so the count is known in advance.
    lines.reserve(picture.ops.size());
    ListingCanvas canvas(picture, lines);
    ReplayPicture(picture, canvas);
    return lines;
}

}  // namespace vesk
