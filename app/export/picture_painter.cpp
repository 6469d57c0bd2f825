#include "app/export/picture_painter.h"

namespace vesk {

namespace {

void Replay(QPainter& painter, const Picture& picture, LineStyle line_style, const PictureMapping& mapping) {
    painter.save();
    {
        PainterCanvas canvas(painter, picture.width, picture.height, line_style, mapping);
        ReplayPicture(picture, canvas);
    }
    painter.restore();
}

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture, LineStyle line_style) {
    Replay(painter, picture, line_style, {});
}

void PaintPicture(QPainter& painter, const Picture& picture, const PictureMapping& mapping) {
    Replay(painter, picture, LineStyle::kPixels, mapping);
}

}  // namespace vesk
