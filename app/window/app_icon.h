// The program's icon: one 16 x 16 opaque image, scaled by Qt to whatever size
// a window, a task bar or the About box asks for.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vesk {

QIcon AppIcon();

// The image scaled to `size` x `size` pixels, square pixels kept sharp.
QPixmap AppIconPixmap(int size);

}  // namespace vesk
