#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <optional>

#include "app/export/picture_export.h"
#include "app/export/picture_painter.h"

namespace vesk {
namespace {

// The same pixels as an 8-bit palette image when there are at most 256
// colours, as in every graph: it encodes several times faster than 32-bit
// pixels and makes a smaller file. Nothing for an image of more colours.
std::optional<QImage> WithPalette(const QImage& image) {
    constexpr std::size_t kSlots = 1024;  // open addressing, kept under a quarter full
    std::array<QRgb, kSlots> colours{};
    std::array<int, kSlots> indices;
    indices.fill(-1);
    QList<QRgb> palette;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = in[x] | 0xFF000000u;
            std::size_t slot = (colour * 2654435761u) % kSlots;
            while (indices[slot] >= 0 && colours[slot] != colour) slot = (slot + 1) % kSlots;
            if (indices[slot] < 0) {
                if (palette.size() == 256) return std::nullopt;
                colours[slot] = colour;
                indices[slot] = static_cast<int>(palette.size());
                palette.append(colour);
            }
            out[x] = static_cast<uchar>(indices[slot]);
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

}  // namespace

QByteArray RenderPng(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPicture(painter, picture);
    }
    if (auto indexed = WithPalette(image)) image = std::move(*indexed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace vesk
