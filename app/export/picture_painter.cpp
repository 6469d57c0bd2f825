#include "app/export/picture_painter.h"

#include "app/export/painter_canvas.h"

namespace vesk {

void PaintPicture(QPainter& painter, const Picture& picture) { PaintPicture(painter, picture, 0.0); }

void PaintPicture(QPainter& painter, const Picture& picture, double pixel_centre) {
    painter.save();
    {
        PainterCanvas canvas(painter, picture.width, picture.height, pixel_centre);
        ReplayPicture(picture, canvas);
    }
    painter.restore();
}

}  // namespace vesk
