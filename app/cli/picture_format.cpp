/*
 * Tells a picture path's format from its last four characters, compared with ".png" and then
 * ".svg" with ASCII letters folded to lower case: "A.PNG" gives kPng, while "a.jpeg" or a path
 * shorter than the ending gives kNone.
 */
#include "app/cli/picture_format.h"

#include <algorithm>

namespace vesk {
namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view lower_ending) {
    if (text.size() < lower_ending.size()) return false;
    const std::string_view end = text.substr(text.size() - lower_ending.size());
    return std::equal(end.begin(), end.end(), lower_ending.begin(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    });
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".png")) return PictureFormat::kPng;
    if (EndsWithIgnoringCase(path, ".svg")) return PictureFormat::kSvg;
    return PictureFormat::kNone;
}

}  // namespace vesk
