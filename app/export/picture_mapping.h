// Where a picture's pixels land on a raster device when it is drawn scaled:
// picture coordinate c lands on device pixel offset + round(scale * c). The
// window draws its picture this way; lines are mapped by their end points
// and rasterised at the device's own resolution, so that they stay one
// device pixel wide at any scale.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vesk {

struct PictureMapping {
    double scale = 1.0;  // device pixels per picture pixel, above 0
    int left = 0;        // the device column of the picture's column 0
    int top = 0;         // the device row of the picture's row 0

    // round(scale * c), halves away from zero; exactly c at scale 1. Kept
    // within +-2^30 so that a sum of two stays an int. (Truncating v +- 0.5
    // rounds as std::round does at a fraction of its cost, which counts for
    // the 200000 lines of the largest picture.)
    int Scaled(int c) const {
        if (scale == 1.0) return c;
        constexpr double kLimit = 1 << 30;
        const double v = std::clamp(scale * c, -kLimit, kLimit);
        return static_cast<int>(v < 0.0 ? v - 0.5 : v + 0.5);
    }
    int DeviceX(int x) const { return left + Scaled(x); }
    int DeviceY(int y) const { return top + Scaled(y); }

    // The picture column (row) whose device pixels, from DeviceX(x) up to
    // DeviceX(x + 1), hold `device_x`: the inverse of DeviceX for pointers.
    int PictureX(int device_x) const { return Unscaled(device_x - left); }
    int PictureY(int device_y) const { return Unscaled(device_y - top); }

private:
    // The largest c with Scaled(c) <= d; Scaled never falls as c grows.
    int Unscaled(int d) const {
        auto c = static_cast<std::int64_t>(std::floor((d + 0.5) / scale));
        c = std::clamp<std::int64_t>(c, -(std::int64_t{1} << 30), std::int64_t{1} << 30);
        while (Scaled(static_cast<int>(c)) > d) --c;
        while (Scaled(static_cast<int>(c + 1)) <= d) ++c;
        return static_cast<int>(c);
    }
};

}  // namespace vesk
