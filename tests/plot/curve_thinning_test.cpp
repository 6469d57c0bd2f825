// Thinning a curve to a few points per pixel column lights exactly the
// pixels of the whole polyline, checked pixel by pixel against a reference
// rasteriser over random and adversarial polylines.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "lit_pixels.h"
#include "plot/column_reducer.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

using testing::LitPixels;

// One step of a polyline: a move or a line to a point.
struct Step {
    bool move = false;
    PixelPoint p;
};
using Polyline = std::vector<Step>;

std::set<testing::Pixel> Unreduced(const Polyline& polyline) {
    LitPixels canvas;
    for (const Step& s : polyline) s.move ? canvas.MoveTo(s.p.x, s.p.y) : canvas.LineTo(s.p.x, s.p.y);
    return canvas.lit();
}

// The reduced polyline's lit pixels, and how many lines it drew.
struct Reduced {
    std::set<testing::Pixel> lit;
    std::size_t lines = 0;
};

Reduced Reduce(const Polyline& polyline) {
    RecordingCanvas recording;
    ColumnReducer reducer(recording);
    for (const Step& s : polyline) s.move ? reducer.MoveTo(s.p) : reducer.LineTo(s.p);
    reducer.Finish();
    const Picture picture = recording.TakePicture();
    LitPixels canvas;
    ReplayPicture(picture, canvas);
    Reduced out{canvas.lit(), 0};
    for (const DrawOp& op : picture.ops) out.lines += op.kind == DrawOpKind::kLineTo ? 1 : 0;
    return out;
}

std::size_t ColumnsOf(const Polyline& polyline) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < polyline.size(); ++i) {
        columns += i == 0 || polyline[i].move || polyline[i].p.x != polyline[i - 1].p.x ? 1 : 0;
    }
    return columns;
}

using Generator = std::function<Polyline(std::mt19937&)>;

struct CurveCase {
    const char* name;
    Generator generate;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

int Uniform(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Many points per column, the count and the rows random: a sweep of
// 100001 points over 1000 columns in small.
Polyline DenseWalk(std::mt19937& random) {
    Polyline line{{true, {0, 0}}};
    int x = 0;
    int y = 0;
    for (int column = 0; column < 60; ++column, ++x) {
        for (int k = Uniform(random, 1, 40); k > 0; --k) {
            y += Uniform(random, -6, 6);
            line.push_back({false, {x, y}});
        }
    }
    return line;
}

// Rows anywhere, a few points per column, columns skipped at times.
Polyline WildJumps(std::mt19937& random) {
    Polyline line{{true, {0, Uniform(random, -50, 50)}}};
    int x = 0;
    for (int column = 0; column < 60; ++column) {
        x += Uniform(random, 0, 3) == 0 ? Uniform(random, 2, 30) : 1;
        for (int k = Uniform(random, 1, 6); k > 0; --k) line.push_back({false, {x, Uniform(random, -50, 50)}});
    }
    return line;
}

// A downward sweep: the columns run from right to left.
Polyline RightToLeft(std::mt19937& random) {
    Polyline line = DenseWalk(random);
    for (Step& s : line) s.p.x = -s.p.x;
    return line;
}

// Breaks, repeated points and columns that are left and come back.
Polyline BrokenAndRepeated(std::mt19937& random) {
    Polyline line;
    int x = 0;
    int y = 0;
    for (int i = 0; i < 400; ++i) {
        const int r = Uniform(random, 0, 19);
        if (r == 0) x += Uniform(random, -3, 3);
        if (r < 6) ++x;
        if (r >= 6 && r < 14) y += Uniform(random, -4, 4);
        line.push_back({i == 0 || r == 19, {x, y}});
    }
    return line;
}

// Short pieces of one or two columns, each ending on a random row of its
// last column: the column whose exit has no line after it. The pieces lie
// apart, so that none lights a pixel another one leaves out.
Polyline ShortPieces(std::mt19937& random) {
    Polyline line;
    for (int piece = 0; piece < 80; ++piece) {
        const int x = 3 * piece;
        line.push_back({true, {x, Uniform(random, 0, 4)}});
        if (Uniform(random, 0, 1) == 0) line.push_back({false, {x + 1, Uniform(random, 0, 4)}});
        for (int k = Uniform(random, 0, 6); k > 0; --k) line.push_back({false, {x + 1, Uniform(random, 0, 4)}});
    }
    return line;
}

// Steep lines between columns far apart, with vertical runs in between.
Polyline SteepAndFlat(std::mt19937& random) {
    Polyline line{{true, {0, 0}}};
    int x = 0;
    for (int i = 0; i < 25; ++i) {
        x += Uniform(random, 1, 2);
        line.push_back({false, {x, Uniform(random, -90, 90)}});
        line.push_back({false, {x, Uniform(random, -90, 90)}});
        x += Uniform(random, 20, 60);
        line.push_back({false, {x, Uniform(random, -3, 3)}});
    }
    return line;
}

class CurveThinning : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveThinning, LightsTheSamePixelsWithAtMostFourPointsAColumn) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const Polyline line = GetParam().generate(random);
        const Reduced reduced = Reduce(line);
        ASSERT_EQ(reduced.lit, Unreduced(line)) << GetParam().name << " seed " << seed;
        EXPECT_LE(reduced.lines, 4 * ColumnsOf(line)) << GetParam().name << " seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveThinning,
                         ::testing::Values(CurveCase{"DenseWalk", DenseWalk}, CurveCase{"WildJumps", WildJumps},
                                           CurveCase{"RightToLeft", RightToLeft},
                                           CurveCase{"BrokenAndRepeated", BrokenAndRepeated},
                                           CurveCase{"ShortPieces", ShortPieces},
                                           CurveCase{"SteepAndFlat", SteepAndFlat}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every sequence of up to six rows out of four in one column, entered from
// the column before or not, left to the column after or not: the last
// column of a piece lights its exit row only where the polyline moved on
// from it (0 5 0 lights 0; 5 0 does not; 5 0 3 0 does).
TEST(CurveThinning, EveryShortColumnLightsTheSamePixels) {
    int sequences = 0;
    for (int length = 1; length <= 6; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i) count *= 4;
        for (int code = 0; code < count; ++code) {
            for (const bool entered : {false, true}) {
                for (const bool left : {false, true}) {
                    Polyline line;
                    if (entered) line.push_back({true, {0, 1}});
                    int c = code;
                    for (int i = 0; i < length; ++i, c /= 4) line.push_back({i == 0 && !entered, {1, c % 4}});
                    if (left) line.push_back({false, {2, 2}});
                    ASSERT_EQ(Reduce(line).lit, Unreduced(line))
                        << "length " << length << " code " << code << " entered " << entered << " left " << left;
                    ++sequences;
                }
            }
        }
    }
    EXPECT_EQ(sequences, 4 * (4 + 16 + 64 + 256 + 1024 + 4096));
}

TEST(CurveThinning, APieceThatDrawsNothingMakesNoMove) {
    RecordingCanvas recording;
    ColumnReducer reducer(recording);
    reducer.MoveTo({3, 4});
    reducer.LineTo({3, 4});
    reducer.MoveTo({5, 6});
    reducer.Finish();
    EXPECT_TRUE(recording.TakePicture().empty());
}

}  // namespace
}  // namespace vesk
