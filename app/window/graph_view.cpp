/*
 * Shows a picture scaled into the widget, draws marker and crosshair lines over it, and turns Qt
 * mouse, wheel and key events into signals that carry picture pixel coordinates. Mapping() fits
 * the picture into the widget's device pixels. PicturePointAt uses that mapping to turn a logical
 * position back into a picture pixel, and PaintMarks uses it the other way to place lines.
 * m_picture is not owned here; SetPicture and SetMarks only store their argument and schedule a
 * repaint. A middle-button drag keeps the last picture pixel in m_panFrom from press, through each
 * move, to release.
 */
#include "app/window/graph_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <utility>

#include "app/window/fitted_picture.h"

namespace vesk {
namespace {

constexpr int kDotRadius = 3;  // device pixels

}  // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    // Move events then arrive with no button held, so pointerOverPicture follows the bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);  // Delete removes a marker once the graph was clicked
}

void GraphView::SetPicture(const Picture* picture) {
    m_picture = picture;
    update();
}

void GraphView::SetMarks(GraphMarks marks) {
    m_marks = std::move(marks);
    update();
}

PictureMapping GraphView::Mapping() const {
    // With no picture a 1×1 size is fitted, so a mapping is still returned.
    const QSize picture = m_picture != nullptr ? QSize(m_picture->width, m_picture->height) : QSize(1, 1);
    return FitPicture(picture, DeviceSize(size(), devicePixelRatioF()));
}

std::optional<QPoint> GraphView::PicturePointAt(QPointF position) const {
    // `position` is in logical pixels; anything outside the widget's rectangle gives nothing.
    if (m_picture == nullptr || !QRectF(rect()).contains(position)) return std::nullopt;
    const qreal ratio = devicePixelRatioF();
    const PictureMapping mapping = Mapping();
    // Logical positions are scaled to device pixels before mapping: at ratio 2, x = 10.7 becomes
    // 21.4 and floors to device column 21.
    const QPoint point(mapping.PictureX(static_cast<int>(std::floor(position.x() * ratio))),
                       mapping.PictureY(static_cast<int>(std::floor(position.y() * ratio))));
    // A device pixel in the margin around the fitted picture may map beyond its bounds, so the
    // result is checked against the picture's size.
    if (point.x() < 0 || point.y() < 0 || point.x() >= m_picture->width || point.y() >= m_picture->height) {
        return std::nullopt;
    }
    return point;
}

void GraphView::paintEvent(QPaintEvent*) {
    // Without a picture nothing is painted, not even the marks.
    if (m_picture == nullptr) return;
    QPainter painter(this);
    PaintFittedPicture(painter, *m_picture, size(), devicePixelRatioF());
    // Marks come after the picture so they are drawn on top of it.
    PaintMarks(painter);
}

// Lines one device pixel wide over the area, as the picture's own.
void GraphView::PaintMarks(QPainter& painter) const {
    if (!m_marks.crosshair && m_marks.markers.empty()) return;
    const qreal ratio = devicePixelRatioF();
    const PictureMapping mapping = Mapping();
    const PixelBox& area = m_marks.area;
    painter.save();
    // Undoing the device pixel ratio lets every coordinate below be a device pixel, the unit
    // Mapping() works in.
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    const auto draw = [&](const MarkLine& line, Qt::PenStyle style, bool horizontal) {
        QPen pen(line.color);
        // A zero-width pen is cosmetic: one device pixel wide whatever the transform.
        pen.setWidth(0);
        pen.setStyle(style);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int x = mapping.DeviceX(line.x);
        painter.drawLine(x, mapping.DeviceY(area.top), x, mapping.DeviceY(area.bottom));
        // The dot, and the crosshair's horizontal line, need a row that is set and lies within the
        // area's top and bottom.
        const bool dot_inside = line.y && *line.y >= area.top && *line.y <= area.bottom;
        if (dot_inside) {
            const int y = mapping.DeviceY(*line.y);
            if (horizontal) painter.drawLine(mapping.DeviceX(area.left), y, mapping.DeviceX(area.right), y);
            painter.setBrush(line.color);
            // The radius is scaled to device pixels: at ratio 1.5, lround(4.5) gives 5.
            const int r = static_cast<int>(std::lround(kDotRadius * ratio));
            painter.drawEllipse(QPoint(x, y), r, r);
        }
        // The label sits 3 device pixels right of the line, with its baseline one ascent below the
        // area's top so the text hangs inside the area.
        if (!line.label.isEmpty()) painter.drawText(x + 3, mapping.DeviceY(area.top) + painter.fontMetrics().ascent(), line.label);
    };
    // Markers are drawn solid and first; the dotted crosshair follows, so it lies over them.
    for (const MarkLine& marker : m_marks.markers) draw(marker, Qt::SolidLine, false);
    if (m_marks.crosshair) draw(*m_marks.crosshair, Qt::DotLine, true);
    painter.restore();
}

void GraphView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press off the picture emits nothing.
        if (const auto point = PicturePointAt(event->position())) emit pressedOnPicture(*point);
    }
    // A middle press off the picture leaves m_panFrom empty, so that drag pans nothing.
    if (event->button() == Qt::MiddleButton) m_panFrom = PicturePointAt(event->position());
    QWidget::mousePressEvent(event);
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<QPoint> point = PicturePointAt(event->position());
    if (point) {
        if (event->buttons() & Qt::LeftButton) emit draggedOnPicture(*point);
        if ((event->buttons() & Qt::MiddleButton) && m_panFrom && *m_panFrom != *point) {
            // std::exchange returns the previous point and stores the new one, so each signal
            // covers only the step since the last move.
            emit panned(*std::exchange(m_panFrom, *point), *point);
        }
        // Sent after any drag or pan signal from the same move.
        emit pointerOverPicture(*point);
    } else {
        // Sent on every move off the picture, not only the first.
        emit pointerLeftPicture();
    }
    QWidget::mouseMoveEvent(event);
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
    // Sent for any left release, on the picture or not.
    if (event->button() == Qt::LeftButton) emit released();
    if (event->button() == Qt::MiddleButton) m_panFrom.reset();
    QWidget::mouseReleaseEvent(event);
}

void GraphView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        emit deletePressed();
        // Accepting Delete and returning keeps it from reaching the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GraphView::wheelEvent(QWheelEvent* event) {
    // Notches = angleDelta().y() / 120: a value of 240 gives 2.0, and a fine wheel's 15 gives
    // 0.125.
    constexpr double kNotch = 120.0;  // eighths of a degree per notch
    const auto point = PicturePointAt(event->position());
    // A horizontal-only turn, or a turn off the picture, goes to QWidget's handler instead.
    if (point && event->angleDelta().y() != 0) {
        emit wheelOnPicture(*point, event->angleDelta().y() / kNotch);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void GraphView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void GraphView::leaveEvent(QEvent* event) {
    emit pointerLeftPicture();
    QWidget::leaveEvent(event);
}

}  // namespace vesk
