// The graph area of the main window: shows the picture fitted into it
// (fitted_picture.h) and tells where the pointer is, in picture pixels.
#pragma once

#include <QWidget>

#include <optional>

#include "app/export/picture_mapping.h"
#include "plot/picture.h"

namespace vesk {

class GraphView : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent = nullptr);

    // The picture to show, or none (the window's background then shows).
    void SetPicture(const Picture* picture);
    // Where the picture lies on the area's device pixels.
    PictureMapping Mapping() const;
    // The picture pixel under a point of the area, in its logical pixels;
    // nothing when no picture is shown or the point is outside it.
    std::optional<QPoint> PicturePointAt(QPointF position) const;

signals:
    // The pointer moved to picture pixel `point`, or off the picture.
    void pointerOverPicture(QPoint point);
    void pointerLeftPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const Picture* m_picture = nullptr;
};

}  // namespace vesk
