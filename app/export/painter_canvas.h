// A canvas over a QPainter: replays the plot's drawing operations with Qt.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <vector>

#include "app/export/picture_mapping.h"
#include "plot/canvas.h"

namespace vesk {

// How lines reach the painter's device.
enum class LineStyle {
    // The pixels of the platform's LineTo (app/export/line_raster.h), filled
    // as rectangles of whole layout units: exact pixels on a raster device
    // with an identity transform, whole blocks under a scale.
    kPixels,
    // One-pixel strokes through the pixel centres, for vector output (SVG),
    // where lines stay lines.
    kStrokes,
};

// Lines leave out their end point, like the platform's LineTo, so a grid
// line from (50, 50) to (50, 750) covers the pixels 50 to 749 of column 50
// and the next line of a curve starts on the point the previous one left
// out. Lines are clipped to the surface of `width` x `height`. Text uses the
// picture font with its cell filled in the background colour.
//
// A `mapping` other than the identity draws the picture scaled on the
// painter's device pixels (the painter's transform must then be one unit
// per device pixel): lines are mapped by their end points and lit pixel by
// pixel at the device's resolution, rectangles by their corners, texts by
// their corner in the picture font scaled. Scaled down, texts keep a font of
// at least kMinimumTextPixels, centred where the scaled text would be, so
// that a label stays on the line or tick it names; only the scaled text's
// cell is filled with the background.
inline constexpr int kMinimumTextPixels = 8;

class PainterCanvas final : public Canvas {
public:
    PainterCanvas(QPainter& painter, int width, int height, LineStyle line_style,
                  const PictureMapping& mapping = {});
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }

    void SelectPen(Color color) override;
    void SelectBrush(Color color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void SetTextColor(Color color) override;
    void SetBkColor(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

    // Draws the lines made since the last flush; done by every other drawing
    // operation and by the destructor.
    void Flush();

private:
    // Strokes lie on the pixel centres, so that a one-pixel vector line
    // covers whole pixels.
    double PixelCentre() const { return line_style_ == LineStyle::kStrokes ? 0.5 : 0.0; }
    QPointF Point(int x, int y) const {
        return QPointF(mapping_.DeviceX(x) + PixelCentre(), mapping_.DeviceY(y) + PixelCentre());
    }

    QPainter& painter_;
    int width_;
    int height_;
    LineStyle line_style_;
    PictureMapping mapping_;
    QPen pen_;
    QColor brush_ = Qt::white;
    QColor text_color_ = Qt::black;
    QColor background_ = Qt::white;
    int scaled_font_pixels_;  // the picture font's size on the device, before the minimum
    // The platform starts at the origin. The current position in the
    // picture, and scaled onto the device (kPixels).
    int current_x_ = 0;
    int current_y_ = 0;
    int device_x_ = 0;
    int device_y_ = 0;
    // The picture's size on the device: lines are clipped to it.
    int device_width_;
    int device_height_;
    // Lines waiting to be drawn, all at once: a long curve costs one call of
    // the painter, not one per point. kPixels: their pixel runs; kStrokes:
    // the polyline from the last move.
    std::vector<QRect> runs_;
    QPolygonF polyline_;
};

}  // namespace vesk
