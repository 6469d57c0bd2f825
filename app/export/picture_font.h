#pragma once

#include <QFont>

namespace vesk {

// The font of every label and caption: the platform's default sans face at
// 12 pixels, so that a label placed 6 pixels above its grid line sits
// centred on it, with a Japanese face behind it for the characters the
// default face lacks.
QFont PictureFont();

}  // namespace vesk
