// Which picture a -o file is, told by the ending of its name.
#pragma once

#include <string_view>

namespace vesk {

enum class PictureFormat { kPng, kSvg, kNone };

// ".png" or ".svg" at the end of `path`, in any letter case.
PictureFormat PictureFormatOf(std::string_view path);

}  // namespace vesk
