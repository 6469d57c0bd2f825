// Where the main window opens: at the size it was designed for where the
// screen's work area has room for it and its frame, smaller where not.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vesk {

// The frame that a window manager typically puts around a window, for
// placing a window before its real frame is known.
inline constexpr QMargins kTypicalFrame(4, 32, 4, 4);

// The client rectangle of a window that would like `designed` client pixels
// and needs at least `minimum`, with `frame` around its client area, in the
// work area `available`: as large as designed where the whole frame fits,
// smaller where not, and centred, the frame inside the work area wherever
// the minimum allows.
QRect PlaceWindow(QSize designed, QSize minimum, const QRect& available, const QMargins& frame);

}  // namespace vesk
