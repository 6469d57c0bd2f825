#include "plot/segment_clip.h"

#include <algorithm>

namespace vesk {
namespace {

// A line as steps along its major axis.
struct LineSteps {
    bool x_major = true;
    long long steps = 0;  // |d_major|: the pixels lit
    long long rise = 0;   // |d_minor|
    int major_sign = 1;
    int minor_sign = 1;

    explicit LineSteps(PixelPoint from, PixelPoint to) {
        const long long dx = static_cast<long long>(to.x) - from.x;
        const long long dy = static_cast<long long>(to.y) - from.y;
        x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        const long long major = x_major ? dx : dy;
        const long long minor = x_major ? dy : dx;
        major_sign = major < 0 ? -1 : 1;
        minor_sign = minor < 0 ? -1 : 1;
        steps = major * major_sign;
        rise = minor * minor_sign;
    }

    // How far the minor coordinate has moved at step i: i * rise / steps
    // rounded to the nearest; a tie rounds toward the smaller coordinate,
    // down where the coordinate grows and up where it falls.
    long long MinorOffset(long long i) const {
        const long long twice = 2 * i * rise;
        return (twice + steps - (minor_sign > 0 ? 1 : 0)) / (2 * steps);
    }

    // The first step in [0, steps) whose offset is at least `offset`;
    // `steps` when there is none. Offsets never fall along the line.
    long long FirstStepReaching(long long offset) const {
        long long low = 0;
        long long high = steps;
        while (low < high) {
            const long long middle = low + (high - low) / 2;
            if (MinorOffset(middle) >= offset) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }
};

// The steps i with start + sign * i in [low, high].
struct StepRange {
    long long first = 0;
    long long last = 0;
};
StepRange StepsWithin(long long start, int sign, long long low, long long high) {
    return sign > 0 ? StepRange{low - start, high - start} : StepRange{start - high, start - low};
}

}  // namespace

PixelPoint LinePixel(PixelPoint from, PixelPoint to, long long step) {
    const LineSteps line(from, to);
    const long long major = line.major_sign * step;
    const long long minor = line.minor_sign * line.MinorOffset(step);
    if (line.x_major) return {from.x + static_cast<int>(major), from.y + static_cast<int>(minor)};
    return {from.x + static_cast<int>(minor), from.y + static_cast<int>(major)};
}

std::optional<LitSpan> LitSpanInside(PixelPoint from, PixelPoint to, const PixelBox& box) {
    const LineSteps line(from, to);
    if (line.steps == 0) return std::nullopt;
    const int major_start = line.x_major ? from.x : from.y;
    const int minor_start = line.x_major ? from.y : from.x;
    const StepRange major = line.x_major ? StepsWithin(major_start, line.major_sign, box.left, box.right)
                                         : StepsWithin(major_start, line.major_sign, box.top, box.bottom);
    const StepRange offsets = line.x_major ? StepsWithin(minor_start, line.minor_sign, box.top, box.bottom)
                                           : StepsWithin(minor_start, line.minor_sign, box.left, box.right);
    const long long first = std::max({0LL, major.first, line.FirstStepReaching(offsets.first)});
    const long long last = std::min({line.steps - 1, major.last, line.FirstStepReaching(offsets.last + 1) - 1});
    if (first > last) return std::nullopt;
    return LitSpan{LinePixel(from, to, first), LinePixel(from, to, last)};
}

}  // namespace vesk
