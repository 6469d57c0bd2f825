#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "app/export/picture_export.h"
#include "app/export/picture_painter.h"

namespace vesk {

QByteArray RenderPng(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPicture(painter, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace vesk
