// Curves inside a plot area: the pixels of a line that fall inside a box,
// and curves that leave the area, break, or stay inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lit_pixels.h"
#include "plot/area_curve.h"
#include "plot/recording_canvas.h"
#include "plot/segment_clip.h"

namespace vesk {
namespace {

using testing::ReferenceLinePixels;
using testing::LitPixels;
using testing::Pixel;

// Columns 10 to 49 and rows 20 to 44, with both ends inside; the corner {49, 44} is lit as a dot
// below.
constexpr PixelBox kBox{10, 20, 49, 44};

bool Inside(const Pixel& p, const PixelBox& box) { return box.Contains({p.x, p.y}); }

// Rasterises the whole line with the reference rasteriser and takes the first and last of its
// pixels that fall in the box, in drawing order. Gives nullopt when no pixel does.
std::optional<LitSpan> ReferenceSpan(PixelPoint from, PixelPoint to, const PixelBox& box) {
    std::vector<Pixel> inside;
    for (const Pixel& p : ReferenceLinePixels(from.x, from.y, to.x, to.y)) {
        if (Inside(p, box)) inside.push_back(p);
    }
    if (inside.empty()) return std::nullopt;
    return LitSpan{{inside.front().x, inside.front().y}, {inside.back().x, inside.back().y}};
}

TEST(LitSpanInside, IsTheFirstAndLastLitPixelInsideTheBox) {
    std::mt19937 random(7);
    // Coordinates from -20 to 80 around the box give lines that cross it, start or end in it, or
    // miss it. Seed 7 keeps the table fixed.
    std::uniform_int_distribution<int> near(-20, 80);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const PixelPoint from{near(random), near(random)};
        const PixelPoint to{near(random), near(random)};
        const auto span = LitSpanInside(from, to, kBox);
        ASSERT_EQ(span, ReferenceSpan(from, to, kBox))
            << "(" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
        checked += span ? 1 : 0;
    }
    EXPECT_GT(checked, 5000);  // the table crosses the box often enough
}

TEST(LitSpanInside, LinesFromFarAwayAndAlongTheEdges) {
    // Endpoints 100000 pixels out, lines lying on the box's edges in both directions, lines from
    // just past the corners, a single-point line, a line leaving through the right edge and one
    // ending a column short of the box.
    const struct {
        PixelPoint from;
        PixelPoint to;
    } cases[] = {
        {{30, 30}, {31, -100000}},    {{30, 30}, {40, 100000}},      {{-100000, 21}, {100000, 43}},
        {{10, 20}, {10, 44}},         {{10, 44}, {10, 20}},          {{10, 20}, {49, 20}},
        {{9, 19}, {50, 45}},          {{50, 19}, {9, 60}},           {{11, 20}, {10, 20}},
        {{10, 20}, {12, 21}},         {{12, 21}, {10, 20}},          {{30, 30}, {30, 30}},
        {{48, 30}, {53, 30}},         {{0, 0}, {9, 100}},            {{-50000, 32}, {30, 32}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LitSpanInside(c.from, c.to, kBox), ReferenceSpan(c.from, c.to, kBox))
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}

// A curve as points with no pixel where it breaks.
using Points = std::vector<std::optional<PixelPoint>>;

struct Drawn {
    Picture picture;
    std::set<Pixel> lit;
};

// Draws the points through AreaCurve into a recording, then replays the picture into LitPixels to
// get the pixels it lights.
Drawn DrawInBox(const Points& points, const PixelBox& box) {
    RecordingCanvas recording;
    AreaCurve curve(recording, box);
    for (const auto& p : points) curve.Add(p);
    curve.Finish();
    Drawn out{recording.TakePicture(), {}};
    LitPixels lit;
    ReplayPicture(out.picture, lit);
    out.lit = lit.lit();
    return out;
}

// The pixels of the curve drawn as it is, with no area: its pieces as
// polylines, each also lighting its last point.
std::set<Pixel> Unclipped(const Points& points) {
    LitPixels canvas;
    std::optional<PixelPoint> last;
    for (const auto& p : points) {
        if (!p && last) canvas.LineTo(last->x + 1, last->y);  // lights the last point
        // After a break the next point starts a new piece with a move; otherwise a line runs to it
        // from the point before.
        if (p) last ? canvas.LineTo(p->x, p->y) : canvas.MoveTo(p->x, p->y);
        last = p;
    }
    // A curve that ends on a point lights that point as it would at a break.
    if (last) canvas.LineTo(last->x + 1, last->y);
    return canvas.lit();
}

// Three points per column across the box's columns. Each point is a break with chance 1 in
// breaks_in + 1; the rest sit on a random row from low to high.
Points RandomCurve(std::mt19937& random, int low, int high, int breaks_in) {
    std::uniform_int_distribution<int> row(low, high);
    std::uniform_int_distribution<int> gap(0, breaks_in);
    Points points;
    for (int x = kBox.left; x <= kBox.right; ++x) {
        for (int k = 0; k < 3; ++k) points.push_back(gap(random) == 0 ? std::nullopt : std::optional(PixelPoint{x, row(random)}));
    }
    return points;
}

bool WithinOnePixel(const Pixel& p, const std::set<Pixel>& pixels) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (pixels.contains({p.x + dx, p.y + dy})) return true;
        }
    }
    return false;
}

TEST(AreaCurve, NeverDrawsOutsideTheArea) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        // Rows from -100 to 160 send the curve far above and below the box's rows.
        const Points points = RandomCurve(random, -100, 160, 12);
        const Drawn drawn = DrawInBox(points, kBox);
        // Every recorded operation, moves included, must lie in the box, not just the pixels it
        // lights.
        for (const DrawOp& op : drawn.picture.ops) {
            ASSERT_TRUE(kBox.Contains({op.x, op.y})) << "seed " << seed << ": " << op.x << ", " << op.y;
        }
        const std::set<Pixel> whole = Unclipped(points);
        for (const Pixel& p : drawn.lit) {
            ASSERT_TRUE(Inside(p, kBox)) << "seed " << seed;
            // A cut line runs between pixels of the whole line, so it
            // strays from it by a pixel at most.
            EXPECT_TRUE(WithinOnePixel(p, whole)) << "seed " << seed << ": " << p.x << ", " << p.y;
        }
        // The converse: no pixel of the whole curve that lies inside the box is lost by more than
        // a pixel.
        for (const Pixel& p : whole) {
            if (!Inside(p, kBox)) continue;
            EXPECT_TRUE(WithinOnePixel(p, drawn.lit)) << "seed " << seed << ": " << p.x << ", " << p.y;
        }
    }
}

TEST(AreaCurve, InsideTheAreaLightsWhatTheWholeCurveLights) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        // Rows and columns both inside the box leave nothing to cut, so the pixels must match
        // exactly.
        const Points points = RandomCurve(random, kBox.top, kBox.bottom, 8);
        EXPECT_EQ(DrawInBox(points, kBox).lit, Unclipped(points)) << "seed " << seed;
    }
}

// Vertical, horizontal and diagonal lines cut at the edge light exactly the
// whole line's pixels inside the area.
TEST(AreaCurve, StraightLinesAreCutExactly) {
    // The last case leaves through the top edge and comes back one column over.
    const Points cases[] = {
        {PixelPoint{20, 0}, PixelPoint{20, 100}},
        {PixelPoint{0, 30}, PixelPoint{100, 30}},
        {PixelPoint{0, 0}, PixelPoint{70, 70}},
        {PixelPoint{60, 10}, PixelPoint{20, 50}},
        {PixelPoint{30, 30}, PixelPoint{30, -5}, PixelPoint{31, 30}},
    };
    for (const Points& points : cases) {
        std::set<Pixel> expected;
        for (const Pixel& p : Unclipped(points)) {
            if (Inside(p, kBox)) expected.insert(p);
        }
        EXPECT_EQ(DrawInBox(points, kBox).lit, expected) << points.front()->x << ", " << points.front()->y;
    }
}

TEST(AreaCurve, APointAloneBetweenBreaksIsADot) {
    const Drawn drawn = DrawInBox({std::nullopt, PixelPoint{30, 30}, std::nullopt, PixelPoint{49, 44}}, kBox);
    EXPECT_EQ(drawn.lit, (std::set<Pixel>{{30, 30}, {49, 44}}));
}

TEST(AreaCurve, ACurveOutsideDrawsNothing) {
    // Both lines, along row 0 and along column 100, stay outside the box, so not even a move is
    // recorded.
    EXPECT_TRUE(DrawInBox({PixelPoint{0, 0}, PixelPoint{100, 0}, PixelPoint{100, 100}}, kBox).picture.empty());
}

}  // namespace
}  // namespace vesk
