// The picture as the window shows it: as large as the graph area allows,
// its aspect ratio kept, centred, white around it, drawn at the screen's
// device pixels.
#pragma once

#include <QPainter>
#include <QSize>

#include "app/export/picture_mapping.h"
#include "plot/picture.h"

namespace vesk {

// The mapping that fits a picture of `picture` pixels into an area of `area`
// device pixels: the largest scale at which it fits whole, centred, its
// corner on whole device pixels. An area of exactly the picture's size
// gives the identity.
PictureMapping FitPicture(QSize picture, QSize area);

// Paints `picture` fitted into the area of `area` logical pixels at the
// painter's origin, on a device of `device_pixel_ratio` device pixels per
// logical one: white where the picture is not, lines one device pixel wide.
void PaintFittedPicture(QPainter& painter, const Picture& picture, QSize area, qreal device_pixel_ratio);

// The device pixels that an area of `area` logical pixels covers.
QSize DeviceSize(QSize area, qreal device_pixel_ratio);

}  // namespace vesk
