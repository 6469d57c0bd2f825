// The graph area of the main window: shows the picture fitted into it
// (fitted_picture.h), the crosshair and the markers over it, and tells where
// the pointer is, in picture pixels, and what the mouse and Delete do there.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/export/picture_mapping.h"
#include "plot/picture.h"
#include "plot/pixel_geometry.h"

namespace vesk {

// A vertical line over the plot area at picture column x with a dot at row y
// (none where the curve has no point there) and a label at its top.
struct MarkLine {
    int x = 0;
    std::optional<int> y;
    QColor color;
    QString label;
};

// What the view draws over the picture, in picture pixels.
struct GraphMarks {
    PixelBox area{0, 0, -1, -1};         // the plot area the lines span
    std::optional<MarkLine> crosshair;   // at the curve point under the pointer
    std::vector<MarkLine> markers;
};

class GraphView : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent = nullptr);

    // The picture to show, or none (the window's background then shows).
    void SetPicture(const Picture* picture);
    void SetMarks(GraphMarks marks);
    const GraphMarks& Marks() const { return m_marks; }
    // Where the picture lies on the area's device pixels.
    PictureMapping Mapping() const;
    // The picture pixel under a point of the area, in its logical pixels;
    // nothing when no picture is shown or the point is outside it.
    std::optional<QPoint> PicturePointAt(QPointF position) const;

signals:
    // The pointer moved to picture pixel `point`, or off the picture.
    void pointerOverPicture(QPoint point);
    void pointerLeftPicture();
    // The left button went down on picture pixel `point`, moved there while
    // held, or was let go.
    void pressedOnPicture(QPoint point);
    void draggedOnPicture(QPoint point);
    void released();
    void deletePressed();
    // The wheel turned by `notches` (positive away from the user) over
    // picture pixel `point`; the middle button dragged from `from` to `to`;
    // a double click.
    void wheelOnPicture(QPoint point, double notches);
    void panned(QPoint from, QPoint to);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintMarks(QPainter& painter) const;

    const Picture* m_picture = nullptr;
    GraphMarks m_marks;
    std::optional<QPoint> m_panFrom;  // where the middle button last was, while held
};

}  // namespace vesk
