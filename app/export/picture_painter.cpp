#include "app/export/picture_painter.h"

#include "plot/line_thinning_canvas.h"

namespace vesk {

namespace {

void Replay(QPainter& painter, const Picture& picture, LineStyle line_style, const PictureMapping& mapping) {
    painter.save();
    {
        PainterCanvas canvas(painter, picture.width, picture.height, line_style, mapping);
        if (line_style == LineStyle::kPixels && mapping.scale == 1.0) {
            // One picture pixel per device pixel: dense curves are thinned
            // column by column, lighting the same pixels with far fewer lines.
            LineThinningCanvas thinning(canvas);
            ReplayPicture(picture, thinning);
        } else {
            ReplayPicture(picture, canvas);
        }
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
