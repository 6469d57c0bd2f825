// Replays a recorded picture with a QPainter: for the window's paint handler
// and for the PNG and SVG exporters.
#pragma once

#include <QPainter>

#include "app/export/painter_canvas.h"
#include "plot/picture.h"

namespace vesk {

// Draws the picture with its top-left corner at the painter's origin, one
// painter unit per layout pixel. Lines are clipped to the picture's size,
// everything to the painter's device. With the default LineStyle::kPixels
// and an identity transform on a raster device, the lines light exactly the
// pixels of the platform's LineTo.
void PaintPicture(QPainter& painter, const Picture& picture, LineStyle line_style = LineStyle::kPixels);

// Draws the picture scaled and placed by `mapping` on the painter's device
// pixels, lines one device pixel wide: the painter's transform must be one
// unit per device pixel. The identity mapping draws exactly what the
// function above draws.
void PaintPicture(QPainter& painter, const Picture& picture, const PictureMapping& mapping);

}  // namespace vesk
