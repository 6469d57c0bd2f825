#include "plot/picture.h"

namespace vesk {
namespace {

std::string ColorText(Color c) {
    return std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b);
}

std::string PointText(std::int32_t x, std::int32_t y) { return std::to_string(x) + ' ' + std::to_string(y); }

std::string DescribeOp(const Picture& picture, const DrawOp& op) {
    switch (op.kind) {
        case DrawOpKind::kSelectPen:
            return "pen " + ColorText(op.color);
        case DrawOpKind::kSelectBrush:
            return "brush " + ColorText(op.color);
        case DrawOpKind::kRectangle:
            return "rectangle " + PointText(op.x, op.y) + ' ' + PointText(op.x2, op.y2);
        case DrawOpKind::kSetTextColor:
            return "text-color " + ColorText(op.color);
        case DrawOpKind::kSetBkColor:
            return "bk-color " + ColorText(op.color);
        case DrawOpKind::kMoveTo:
            return "move " + PointText(op.x, op.y);
        case DrawOpKind::kLineTo:
            return "line " + PointText(op.x, op.y);
        case DrawOpKind::kTextOut:
            return "text " + PointText(op.x, op.y) + " \"" + std::string(picture.TextOf(op)) + '"';
    }
    return "unknown";
}

}  // namespace

void ReplayPicture(const Picture& picture, Canvas& canvas) {
    for (const DrawOp& op : picture.ops) {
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
                canvas.TextOut(op.x, op.y, picture.TextOf(op));
                break;
        }
    }
}

std::vector<std::string> ListPicture(const Picture& picture) {
    std::vector<std::string> lines;
    lines.reserve(picture.ops.size());
    for (const DrawOp& op : picture.ops) lines.push_back(DescribeOp(picture, op));
    return lines;
}

}  // namespace vesk
