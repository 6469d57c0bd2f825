#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "app/export/picture_export.h"
#include "app/export/picture_font.h"
#include "app/export/picture_painter.h"

namespace vesk {
namespace {

// Qt names only the first face of the font in the document; a viewer is
// given the whole list, the generic sans-serif last, so that it finds the
// Japanese glyphs of the captions wherever it falls back to other faces.
void NameFallbackFaces(QByteArray& svg) {
    const QStringList families = PictureFont().families();
    if (families.isEmpty()) return;
    QString list;
    for (const QString& family : families) list += QLatin1Char('\'') + family + QStringLiteral("', ");
    list += QStringLiteral("sans-serif");
    svg.replace(QByteArray("font-family=\"") + families.first().toUtf8() + '"',
                QByteArray("font-family=\"") + list.toUtf8() + '"');
}

}  // namespace

QByteArray RenderSvg(const Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(picture.width, picture.height));
    generator.setViewBox(QRect(0, 0, picture.width, picture.height));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Vesk"));
    {
        QPainter painter(&generator);
        // The surface starts white, as a PNG does.
        painter.fillRect(QRect(0, 0, picture.width, picture.height), Qt::white);
        PaintPicture(painter, picture, LineStyle::kStrokes);
    }
    NameFallbackFaces(bytes);
    return bytes;
}

}  // namespace vesk
