/*
 * Fits a picture into the graph area and paints it there in device pixels. FitPicture picks the
 * scale and the centring offsets, DeviceSize turns a logical size into device pixels, and
 * PaintFittedPicture joins them under a world transform so that the mapping works in whole device
 * pixels.
 */
#include "app/window/fitted_picture.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

#include "app/export/picture_painter.h"

namespace vesk {

PictureMapping FitPicture(QSize picture, QSize area) {
    // The smaller ratio keeps the whole picture inside: a 400×300 picture in an 800×450 area gets
    // min(2, 1.5) = 1.5.
    const double scale = std::min(static_cast<double>(area.width()) / picture.width(),
                                  static_cast<double>(area.height()) / picture.height());
    PictureMapping mapping;
    // An empty area still gets a positive scale: nothing shows, nothing breaks.
    mapping.scale = scale > 0.0 ? scale : 1.0 / std::max(picture.width(), picture.height());
    mapping.left = (area.width() - mapping.Scaled(picture.width())) / 2;
    mapping.top = (area.height() - mapping.Scaled(picture.height())) / 2;
    return mapping;
}

QSize DeviceSize(QSize area, qreal device_pixel_ratio) {
    return QSize(static_cast<int>(std::lround(area.width() * device_pixel_ratio)),
                 static_cast<int>(std::lround(area.height() * device_pixel_ratio)));
}

void PaintFittedPicture(QPainter& painter, const Picture& picture, QSize area, qreal device_pixel_ratio) {
    // Saved and restored around the work, so the caller's transform and state come back unchanged.
    painter.save();
    // From here on one painter unit is one device pixel.
    painter.setWorldTransform(QTransform::fromScale(1.0 / device_pixel_ratio, 1.0 / device_pixel_ratio));
    const QSize device = DeviceSize(area, device_pixel_ratio);
    painter.fillRect(QRect(QPoint(0, 0), device), Qt::white);
    PaintPicture(painter, picture, FitPicture(QSize(picture.width, picture.height), device));
    painter.restore();
}

}  // namespace vesk
