#include "app/export/painter_canvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "app/export/line_raster.h"
#include "app/export/picture_font.h"

namespace vesk {
namespace {

// Pixel runs drawn in one call of the painter: enough to make the call's
// cost vanish, few enough to bound the memory of any picture's lines.
constexpr std::size_t kRunBatch = 8192;

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QPen LinePen(Color c) {
    QPen pen(ToQColor(c));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The picture font's size at the mapping's scale, at least one pixel.
int ScaledFontPixels(const PictureMapping& mapping) { return std::max(1, mapping.Scaled(PictureFont().pixelSize())); }

QFont FontOfPixels(int pixels) {
    QFont font = PictureFont();
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, LineStyle line_style,
                             const PictureMapping& mapping)
    : painter_(painter),
      width_(width),
      height_(height),
      line_style_(line_style),
      mapping_(mapping),
      pen_(LinePen(kBlack)),
      scaled_font_pixels_(ScaledFontPixels(mapping)),
      device_width_(mapping.Scaled(width)),
      device_height_(mapping.Scaled(height)) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(FontOfPixels(std::max(kMinimumTextPixels, scaled_font_pixels_)));
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(pen_);
}

PainterCanvas::~PainterCanvas() { Flush(); }

void PainterCanvas::Flush() {
    if (!runs_.empty()) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(pen_.color());
        painter_.drawRects(runs_.data(), static_cast<int>(runs_.size()));
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(pen_);
        runs_.clear();
    }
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
    const int device_left = mapping_.DeviceX(left);
    const int device_top = mapping_.DeviceY(top);
    const int device_right = mapping_.DeviceX(right);
    const int device_bottom = mapping_.DeviceY(bottom);
    if (device_right - device_left < 1 || device_bottom - device_top < 1) return;
    painter_.fillRect(QRect(device_left, device_top, device_right - device_left, device_bottom - device_top),
                      brush_);
    const QPointF centre(PixelCentre(), PixelCentre());
    painter_.drawRect(
        QRectF(QPointF(device_left, device_top) + centre, QPointF(device_right - 1, device_bottom - 1) + centre));
}

void PainterCanvas::SetTextColor(Color color) { text_color_ = ToQColor(color); }

void PainterCanvas::SetBkColor(Color color) { background_ = ToQColor(color); }

void PainterCanvas::MoveTo(int x, int y) {
    Flush();
    current_x_ = x;
    current_y_ = y;
    device_x_ = mapping_.Scaled(x);
    device_y_ = mapping_.Scaled(y);
    polyline_.clear();
}

void PainterCanvas::LineTo(int x, int y) {
    if (line_style_ == LineStyle::kPixels) {
        // Rasterised in device pixels from the picture's mapped corner,
        // clipped to the picture's mapped size.
        const int to_x = mapping_.Scaled(x);
        const int to_y = mapping_.Scaled(y);
        ForEachLineRun(device_x_, device_y_, to_x, to_y, device_width_, device_height_, [this](const PixelRun& run) {
            runs_.emplace_back(mapping_.left + run.x, mapping_.top + run.y, run.width, run.height);
        });
        device_x_ = to_x;
        device_y_ = to_y;
        if (runs_.size() >= kRunBatch) Flush();
    } else {
        if (polyline_.isEmpty()) polyline_ << Point(current_x_, current_y_);
        polyline_ << Point(x, y);
    }
    current_x_ = x;
    current_y_ = y;
}

void PainterCanvas::TextOut(int x, int y, std::string_view utf8) {
    Flush();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(painter_.font());
    const QSize shown(metrics.horizontalAdvance(text), metrics.height());
    QRect cell(QPoint(mapping_.DeviceX(x), mapping_.DeviceY(y)), shown);
    QPoint corner = cell.topLeft();
    if (painter_.font().pixelSize() != scaled_font_pixels_) {
        // Enlarged to the minimum: centred on the cell of the scaled text,
        // whose background alone is filled, so that the lines around stay.
        const QFontMetrics scaled(FontOfPixels(scaled_font_pixels_));
        cell.setSize(QSize(scaled.horizontalAdvance(text), scaled.height()));
        corner += QPoint((cell.width() - shown.width()) / 2, (cell.height() - shown.height()) / 2);
    }
    painter_.fillRect(cell, background_);
    painter_.setPen(text_color_);
    painter_.drawText(corner + QPoint(0, metrics.ascent()), text);
    painter_.setPen(pen_);
}

}  // namespace vesk
