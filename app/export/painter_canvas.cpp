#include "app/export/painter_canvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "app/export/picture_font.h"

namespace vesk {
namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QPen LinePen(Color c) {
    QPen pen(ToQColor(c));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, double pixel_centre)
    : painter_(painter), width_(width), height_(height), pixel_centre_(pixel_centre), pen_(LinePen(kBlack)) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(PictureFont());
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(pen_);
}

PainterCanvas::~PainterCanvas() { Flush(); }

void PainterCanvas::Flush() {
    if (polyline_.size() > 1) painter_.drawPolyline(polyline_);
    if (!polyline_.isEmpty()) polyline_.remove(0, polyline_.size() - 1);  // keep the current position
}

void PainterCanvas::SelectPen(Color color) {
    Flush();
    pen_ = LinePen(color);
    painter_.setPen(pen_);
}

void PainterCanvas::SelectBrush(Color color) {
    Flush();
    brush_ = ToQColor(color);
}

// Like the platform's Rectangle: the inside and the outline cover the pixels
// from the first corner up to, not including, the second one.
void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Flush();
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    if (right - left < 1 || bottom - top < 1) return;
    painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
    painter_.drawRect(QRectF(Point(left, top), Point(right - 1, bottom - 1)));
}

void PainterCanvas::SetTextColor(Color color) { text_color_ = ToQColor(color); }

void PainterCanvas::SetBkColor(Color color) { background_ = ToQColor(color); }

void PainterCanvas::MoveTo(int x, int y) {
    Flush();
    polyline_.clear();
    polyline_ << Point(x, y);
}

void PainterCanvas::LineTo(int x, int y) {
    if (polyline_.isEmpty()) polyline_ << Point(0, 0);  // the platform starts at the origin
    polyline_ << Point(x, y);
}

void PainterCanvas::TextOut(int x, int y, std::string_view utf8) {
    Flush();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(painter_.font());
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background_);
    painter_.setPen(text_color_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    painter_.setPen(pen_);
}

}  // namespace vesk
