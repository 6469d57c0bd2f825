#include "app/window/graph_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "app/window/fitted_picture.h"

namespace vesk {

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void GraphView::SetPicture(const Picture* picture) {
    m_picture = picture;
    update();
}

PictureMapping GraphView::Mapping() const {
    const QSize picture = m_picture != nullptr ? QSize(m_picture->width, m_picture->height) : QSize(1, 1);
    return FitPicture(picture, DeviceSize(size(), devicePixelRatioF()));
}

std::optional<QPoint> GraphView::PicturePointAt(QPointF position) const {
    if (m_picture == nullptr || !QRectF(rect()).contains(position)) return std::nullopt;
    const qreal ratio = devicePixelRatioF();
    const PictureMapping mapping = Mapping();
    const QPoint point(mapping.PictureX(static_cast<int>(std::floor(position.x() * ratio))),
                       mapping.PictureY(static_cast<int>(std::floor(position.y() * ratio))));
    if (point.x() < 0 || point.y() < 0 || point.x() >= m_picture->width || point.y() >= m_picture->height) {
        return std::nullopt;
    }
    return point;
}

void GraphView::paintEvent(QPaintEvent*) {
    if (m_picture == nullptr) return;
    QPainter painter(this);
    PaintFittedPicture(painter, *m_picture, size(), devicePixelRatioF());
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<QPoint> point = PicturePointAt(event->position());
    if (point) {
        emit pointerOverPicture(*point);
    } else {
        emit pointerLeftPicture();
    }
    QWidget::mouseMoveEvent(event);
}

void GraphView::leaveEvent(QEvent* event) {
    emit pointerLeftPicture();
    QWidget::leaveEvent(event);
}

}  // namespace vesk
