/*
 * Adds each pixel of the reference line to the lit set, then moves to its end.
 */
#include "lit_pixels.h"

namespace vesk::testing {

void LitPixels::LineTo(int x, int y) {
    for (const Pixel& p : ReferenceLinePixels(position_.x, position_.y, x, y)) lit_.insert(p);
    position_ = {x, y};
}

}  // namespace vesk::testing
