/*
 * Chooses the encoder by the path's extension, renders the whole picture into memory, then writes
 * the bytes in one call; an unknown extension or an empty PNG returns a failure before anything is
 * written.
 */
#include "app/export/picture_export.h"

#include <string_view>

#include "app/cli/output_file.h"
#include "app/cli/picture_format.h"

namespace vesk {

OutputResult ExportPicture(const Picture& picture, const std::string& path) {
    QByteArray bytes;
    switch (PictureFormatOf(path)) {
        case PictureFormat::kPng:
            bytes = RenderPng(picture);
            // RenderPng returns an empty array only when the encoder failed.
            if (bytes.isEmpty()) return OutputFailure{OutputFailureKind::EncodingFailed, path, 0, {}};
            break;
        case PictureFormat::kSvg:
            bytes = RenderSvg(picture);
            break;
        case PictureFormat::kNone:
            return OutputFailure{OutputFailureKind::UnknownPictureFormat, path, 0, {}};
    }
    return WriteOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vesk
