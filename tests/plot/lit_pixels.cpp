#include "lit_pixels.h"

#include <cstdlib>

namespace vesk::testing {
namespace {

// ceil(n / d) for d > 0 and any sign of n.
long long CeilDiv(long long n, long long d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

}  // namespace

std::vector<Pixel> LineToPixels(PixelPoint from, PixelPoint to) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long d_major = x_major ? dx : dy;
    const long long d_minor = x_major ? dy : dx;
    const long long n = std::llabs(d_major);
    std::vector<Pixel> pixels;
    for (long long i = 0; i < n; ++i) {
        // The exact minor offset is i * d_minor / n; the nearest integer,
        // ties to the smaller, is ceil(exact - 1/2).
        const long long minor = CeilDiv(2 * i * d_minor - n, 2 * n);
        const long long major = d_major > 0 ? i : -i;
        if (x_major) {
            pixels.push_back({from.x + static_cast<int>(major), from.y + static_cast<int>(minor)});
        } else {
            pixels.push_back({from.x + static_cast<int>(minor), from.y + static_cast<int>(major)});
        }
    }
    return pixels;
}

void LitPixels::LineTo(int x, int y) {
    for (const Pixel& p : LineToPixels(position_, {x, y})) lit_.insert(p);
    position_ = {x, y};
}

}  // namespace vesk::testing
