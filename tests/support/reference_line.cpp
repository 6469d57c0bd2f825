/*
 * Computes the pixels a reference line lights from (x0, y0) towards (x1, y1). It steps one pixel
 * along the longer axis and takes the nearest minor coordinate, with halves rounded down, using
 * exact 128-bit arithmetic. The end point itself is never lit, and pixels outside a half-open clip
 * rectangle are dropped. The two entry points clip to a surface or to the whole int range.
 */
#include "reference_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vesk::testing {
namespace {

// Wide enough for any product of two int differences.
__extension__ using Wide = __int128;

// floor(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The integer nearest to p / n (n > 0), halves rounded down:
// ceil(p / n - 1/2) = -floor((n - 2p) / 2n).
Wide NearestHalfDown(Wide p, Wide n) { return -FloorDiv(n - 2 * p, 2 * n); }

std::vector<Pixel> LinePixels(int x0, int y0, int x1, int y1, std::int64_t left, std::int64_t top,
                              std::int64_t right, std::int64_t bottom) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    // On a tie such as dx = dy = 3, x is the major axis.
    const bool x_major = std::max(dx, -dx) >= std::max(dy, -dy);
    const std::int64_t major0 = x_major ? x0 : y0;
    const std::int64_t minor0 = x_major ? y0 : x0;
    const std::int64_t major_delta = x_major ? dx : dy;
    const std::int64_t minor_delta = x_major ? dy : dx;
    // n is the number of pixels, so a zero-length line yields none.
    const std::int64_t n = std::max(major_delta, -major_delta);
    const std::int64_t major_low = x_major ? left : top;
    const std::int64_t major_high = x_major ? right : bottom;
    const std::int64_t minor_low = x_major ? top : left;
    const std::int64_t minor_high = x_major ? bottom : right;

    std::vector<Pixel> pixels;
    for (std::int64_t step = 0; step < n; ++step) {
        const std::int64_t major = major_delta > 0 ? major0 + step : major0 - step;
        // The clip is half-open: major_high itself is outside.
        if (major < major_low || major >= major_high) continue;
        // Multiplying in Wide keeps step * minor_delta exact. E.g. for (0, 0) to (4, 1), step 2
        // gives 2/4 = 0.5, which rounds down to 0, and step 3 gives 0.75, which rounds to 1.
        const auto minor = static_cast<std::int64_t>(minor0 + NearestHalfDown(Wide{step} * minor_delta, n));
        if (minor < minor_low || minor >= minor_high) continue;
        pixels.push_back(x_major ? Pixel{static_cast<int>(major), static_cast<int>(minor)}
                                 : Pixel{static_cast<int>(minor), static_cast<int>(major)});
    }
    return pixels;
}

}  // namespace

std::vector<Pixel> ReferenceLinePixels(int x0, int y0, int x1, int y1, int width, int height) {
    // Clips to the surface, 0..width-1 by 0..height-1.
    return LinePixels(x0, y0, x1, y1, 0, 0, width, height);
}

std::vector<Pixel> ReferenceLinePixels(int x0, int y0, int x1, int y1) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    // INT_MAX + 1 fits in int64, so the half-open bound still admits INT_MAX.
    constexpr std::int64_t kEnd = std::int64_t{std::numeric_limits<int>::max()} + 1;
    return LinePixels(x0, y0, x1, y1, kMin, kMin, kEnd, kEnd);
}

}  // namespace vesk::testing
