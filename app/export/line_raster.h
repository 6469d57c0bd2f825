// The pixels that the platform's LineTo lights for a one-pixel line between
// two integer points, found in integer arithmetic and handed out as runs.
//
// The rule, the grid-intersection rule of GDI's cosmetic lines:
// - The start pixel is lit, the end pixel is left out; a line of zero length
//   lights nothing. The next line of a polyline starts on the pixel that the
//   previous one left out.
// - The major axis is the one along which the line moves further (x when
//   both are equal). Every major coordinate from the start's up to, not
//   including, the end's gets exactly one pixel.
// - At step i along the major axis the minor coordinate is the start's plus
//   i * d_minor / d_major rounded to the nearest integer (Bresenham's
//   midpoint rule).
// - Where that value lies exactly halfway between two pixels, the pixel with
//   the smaller minor coordinate is lit: the upper one for a line that is
//   mostly horizontal, the left one for a line that is mostly vertical,
//   whichever of the eight directions the line runs in. So a line and its
//   reverse light the same pixels but for their left-out ends. Exact
//   diagonals never meet a tie.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vesk {

// A run of pixels to light: [x, x + width) x [y, y + height), one pixel wide
// across the line's major axis.
struct PixelRun {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// Calls `visit(PixelRun)` for the pixels of the line from (x0, y0) to
// (x1, y1) that lie in [0, clip_width) x [0, clip_height): one run for each
// stretch of pixels that share their minor coordinate, in the order the
// line passes them. Any int coordinates are safe; the work is bounded by the
// clip size, not by the line's length. (The callback is not named `emit`:
// Qt defines that word as an empty macro.)
template <typename Visit>
void ForEachLineRun(int x0, int y0, int x1, int y1, int clip_width, int clip_height, Visit&& visit) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    if (dx == 0 && dy == 0) return;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t major_start = x_major ? x0 : y0;
    const std::int64_t minor_start = x_major ? y0 : x0;
    const std::int64_t major_delta = x_major ? dx : dy;
    const std::int64_t minor_delta = x_major ? dy : dx;
    const std::int64_t major_limit = x_major ? clip_width : clip_height;
    const std::int64_t minor_limit = x_major ? clip_height : clip_width;
    const std::int64_t major_step = major_delta > 0 ? 1 : -1;
    const std::int64_t minor_step = minor_delta < 0 ? -1 : 1;
    const std::uint64_t n = static_cast<std::uint64_t>(major_delta * major_step);  // steps, >= 1
    const std::uint64_t a = static_cast<std::uint64_t>(minor_delta * minor_step);  // <= n

    // The steps whose major coordinate lies inside the clip.
    const std::int64_t first = major_step > 0 ? -major_start : major_start - major_limit + 1;
    const std::int64_t end = major_step > 0 ? major_limit - major_start : major_start + 1;
    const std::uint64_t i_first = static_cast<std::uint64_t>(std::max<std::int64_t>(first, 0));
    const std::uint64_t i_end = std::min<std::uint64_t>(n, static_cast<std::uint64_t>(std::max<std::int64_t>(end, 0)));
    if (i_first >= i_end) return;

    auto visit_run = [&](std::int64_t major_from, std::int64_t major_to, std::int64_t minor) {
        if (minor < 0 || minor >= minor_limit) return;
        const int low = static_cast<int>(std::min(major_from, major_to));
        const int length = static_cast<int>((major_to - major_from) * major_step + 1);
        const int across = static_cast<int>(minor);
        visit(x_major ? PixelRun{low, across, length, 1} : PixelRun{across, low, 1, length});
    };
    const std::int64_t major_first = major_start + major_step * static_cast<std::int64_t>(i_first);
    const std::int64_t major_last = major_start + major_step * static_cast<std::int64_t>(i_end - 1);
    if (a == 0) {  // horizontal or vertical: one run
        visit_run(major_first, major_last, minor_start);
        return;
    }

    // A tie goes to the smaller minor coordinate: on a line whose minor
    // coordinate falls, that is one step further along it.
    const std::int64_t tie_step = minor_step < 0 ? 1 : 0;
    // Minor offset k at the first step: i * a = q * n + r (fits: i < n and
    // a <= n, both below 2^32), rounded to the nearest, ties as above.
    const std::uint64_t product = i_first * a;
    const std::uint64_t q = product / n;
    const std::uint64_t r = product % n;
    const bool rounds_up = 2 * r > n || (2 * r == n && tie_step == 1);
    const auto k = static_cast<std::int64_t>(q + (rounds_up ? 1 : 0));
    const auto n2 = static_cast<std::int64_t>(2 * n);
    const auto a2 = static_cast<std::int64_t>(2 * a);
    // Decision value 2 * (i * a - k * n) - n: the minor offset moves on once
    // it is above zero (at zero, when ties step).
    std::int64_t decision = 2 * static_cast<std::int64_t>(r) - static_cast<std::int64_t>(n) - (rounds_up ? n2 : 0);

    std::int64_t minor = minor_start + minor_step * k;
    std::int64_t run_from = major_first;
    for (std::int64_t major = major_first; major != major_last; major += major_step) {
        decision += a2;
        if (decision + tie_step > 0) {
            decision -= n2;
            visit_run(run_from, major, minor);
            run_from = major + major_step;
            minor += minor_step;
        }
    }
    visit_run(run_from, major_last, minor);
}

}  // namespace vesk
