#include "app/export/picture_export.h"

#include <QString>

#include <string_view>

#include "app/cli/output_file.h"

namespace vesk {

std::string ExportPicture(const Picture& picture, const std::string& path) {
    const QString name = QString::fromStdString(path);
    QByteArray bytes;
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        bytes = RenderPng(picture);
        if (bytes.isEmpty()) return "cannot write " + path + ": the PNG encoder failed";
    } else if (name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = RenderSvg(picture);
    } else {
        return "cannot write " + path + ": the picture must be a .png or .svg file";
    }
    return WriteOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vesk
