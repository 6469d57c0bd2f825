#include "app/export/picture_painter.h"

namespace vesk {

void PaintPicture(QPainter& painter, const Picture& picture, LineStyle line_style) {
    painter.save();
    {
        PainterCanvas canvas(painter, picture.width, picture.height, line_style);
        ReplayPicture(picture, canvas);
    }
    painter.restore();
}

}  // namespace vesk
