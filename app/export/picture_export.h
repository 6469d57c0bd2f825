// The recorded picture as a PNG or SVG file. Both need a QGuiApplication
// (fonts), but no display.
#pragma once

#include <QByteArray>

#include <string>

#include "app/cli/output_failure.h"
#include "plot/picture.h"

namespace vesk {

// The picture as a PNG image of its size, white where nothing is drawn.
// Empty if the encoder failed.
QByteArray RenderPng(const Picture& picture);

// The picture as an SVG document of its size, one unit per pixel.
QByteArray RenderSvg(const Picture& picture);

// Writes the picture to `path` as PNG or SVG, chosen by the extension (.png
// or .svg, in any case), whole or not at all.
OutputResult ExportPicture(const Picture& picture, const std::string& path);

}  // namespace vesk
