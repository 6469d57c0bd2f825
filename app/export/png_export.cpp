#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <optional>

#include "app/export/picture_export.h"
#include "app/export/picture_painter.h"
#include "network/huge_page_block.h"

namespace vesk {
namespace {

// The colours of an image, each with its palette index.
class Palette {
public:
    // The index of `colour`, added when new; none once 256 are taken.
    std::optional<uchar> IndexOf(QRgb colour) {
        if (colour == last_colour_ && last_index_ >= 0) return static_cast<uchar>(last_index_);
        std::size_t slot = (colour * 2654435761u) % kSlots;
        while (indices_[slot] >= 0 && colours_[slot] != colour) slot = (slot + 1) % kSlots;
        if (indices_[slot] < 0) {
            if (table_.size() == 256) return std::nullopt;
            colours_[slot] = colour;
            indices_[slot] = static_cast<int>(table_.size());
            table_.append(colour);
        }
        last_colour_ = colour;
        last_index_ = indices_[slot];
        return static_cast<uchar>(last_index_);
    }
    const QList<QRgb>& table() const { return table_; }

private:
    static constexpr std::size_t kSlots = 1024;  // open addressing, kept under a quarter full
    std::array<QRgb, kSlots> colours_{};
    std::array<int, kSlots> indices_ = [] {
        std::array<int, kSlots> empty;
        empty.fill(-1);
        return empty;
    }();
    QList<QRgb> table_;
    QRgb last_colour_ = 0;
    int last_index_ = -1;
};

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

// The same pixels as an 8-bit palette image, written over the 32-bit
// image's own memory, when there are at most 256 colours, as in every
// graph: it encodes several times faster than 32-bit pixels and makes a
// smaller file. Row y of the result starts at y * bytes_per_line, never
// past a 32-bit pixel not yet read. Nothing, and the image untouched, for
// an image of more colours.
std::optional<QImage> IndexedInPlace(QImage& image) {
    Palette palette;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!palette.IndexOf(Opaque(in[x]))) return std::nullopt;
        }
    }
    uchar* const memory = image.bits();
    const qsizetype bytes_per_line = (image.width() + 3) / 4 * 4;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = memory + y * bytes_per_line;
        for (int x = 0; x < image.width(); ++x) out[x] = *palette.IndexOf(Opaque(in[x]));
    }
    QImage indexed(memory, image.width(), image.height(), bytes_per_line, QImage::Format_Indexed8);
    indexed.setColorTable(palette.table());
    return indexed;
}

// The pixels of a picture as it is painted, in memory of its own: a fresh
// megabyte-sized image is mapped into the process faster on huge pages.
class PixelMemory {
public:
    explicit PixelMemory(std::size_t bytes) : bytes_(bytes), data_(AllocateForHugePages(bytes)) {}
    ~PixelMemory() { ReleaseForHugePages(data_, bytes_); }
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    uchar* data() const { return static_cast<uchar*>(data_); }

private:
    std::size_t bytes_;
    void* data_;
};

}  // namespace

QByteArray RenderPng(const Picture& picture) {
    const qsizetype bytes_per_line = qsizetype{4} * picture.width;
    PixelMemory memory(static_cast<std::size_t>(bytes_per_line) * static_cast<std::size_t>(picture.height));
    QImage image(memory.data(), picture.width, picture.height, bytes_per_line, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPicture(painter, picture);
    }
    if (auto indexed = IndexedInPlace(image)) image = std::move(*indexed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace vesk
