// The width a label takes, estimated: labels are placed by the font's mean
// advance at 12 pixels, which only centring and right alignment need.
#pragma once

#include <algorithm>
#include <string_view>

namespace vesk {

inline constexpr int kCharWidth = 7;
inline constexpr int kTextHeight = 16;  // a line of text, from its top

// kCharWidth per character (UTF-8 continuation bytes count for nothing).
inline int TextWidth(std::string_view utf8) {
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    return kCharWidth * static_cast<int>(utf8.size() - std::count_if(utf8.begin(), utf8.end(), continuation));
}

}  // namespace vesk
