// A canvas over a QPainter: replays the plot's drawing operations with Qt.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "plot/canvas.h"

namespace vesk {

// Lines are aliased, one pixel wide and, like the platform's LineTo, leave
// out their end point (flat caps), so a grid line from (50, 50) to (50, 750)
// covers the pixels 50 to 749 of column 50 and the next line of a curve
// starts on the point the previous one left out. Text uses the picture font
// with its cell filled in the background colour.
class PainterCanvas final : public Canvas {
public:
    // `pixel_centre` is added to the coordinates of lines: 0 for raster
    // surfaces, where Qt lights the pixel at the integer point, and 0.5 for
    // vector output, where a one-pixel line centred on the pixel stays sharp.
    PainterCanvas(QPainter& painter, int width, int height, double pixel_centre = 0.0);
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

    // Draws the lines made since the last move; done by every other operation
    // and by the destructor.
    void Flush();

private:
    QPointF Point(int x, int y) const { return QPointF(x + pixel_centre_, y + pixel_centre_); }

    QPainter& painter_;
    int width_;
    int height_;
    double pixel_centre_;
    QPen pen_;
    QColor brush_ = Qt::white;
    QColor text_color_ = Qt::black;
    QColor background_ = Qt::white;
    // Consecutive lines form one polyline, drawn at once: a long curve costs
    // one path, not one per point.
    QPolygonF polyline_;
};

}  // namespace vesk
