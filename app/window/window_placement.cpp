#include "app/window/window_placement.h"

#include <algorithm>

namespace vesk {

QRect PlaceWindow(QSize designed, QSize minimum, const QRect& available, const QMargins& frame) {
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size(std::max(minimum.width(), std::min(designed.width(), room.width())),
                     std::max(minimum.height(), std::min(designed.height(), room.height())));
    const QSize framed = size.grownBy(frame);
    // Centred; a window larger than the work area keeps its top left inside.
    const int left = available.left() + std::max(0, (available.width() - framed.width()) / 2);
    const int top = available.top() + std::max(0, (available.height() - framed.height()) / 2);
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

}  // namespace vesk
