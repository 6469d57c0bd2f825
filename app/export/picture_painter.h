// Replays a recorded picture with a QPainter: for the window's paint handler
// and for the PNG exporter.
#pragma once

#include <QPainter>

#include "plot/picture.h"

namespace vesk {

// Draws the picture with its top-left corner at the painter's origin, one
// device pixel per layout unit; parts outside the painter's device are
// clipped.
void PaintPicture(QPainter& painter, const Picture& picture);

// The same with `pixel_centre` added to the coordinates of lines: 0.5 for
// vector output, so that one-pixel lines cover whole pixels there.
void PaintPicture(QPainter& painter, const Picture& picture, double pixel_centre);

}  // namespace vesk
