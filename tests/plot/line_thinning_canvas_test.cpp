// Replaying a picture through the line-thinning canvas paints exactly what
// replaying it directly paints, pixel by pixel and colour by colour, with
// far fewer lines for dense curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <functional>

#include "analysed_graphs.h"
#include "plot/line_thinning_canvas.h"
#include "plot/recording_canvas.h"
#include "records.h"
#include "reference_line.h"

namespace vesk {
namespace {

using testing::Pixel;

// The colour each pixel of the picture's surface ends up with when lines are
// painted in order with the reference LineTo, in the pen's colour at the
// time (no pen is white); and the number of lines drawn.
class PaintedPixels final : public Canvas {
public:
    int width() const override { return 1100; }
    int height() const override { return 830; }
    void SelectPen(Color color) override { pen_ = color; }
    void SelectBrush(Color) override {}
    void Rectangle(int, int, int, int) override {}
    void SetTextColor(Color) override {}
    void SetBkColor(Color) override {}
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override {
        for (const Pixel& p : testing::ReferenceLinePixels(x_, y_, x, y, width(), height())) {
            painted_[static_cast<std::size_t>(p.y * width() + p.x)] = pen_;
        }
        x_ = x, y_ = y;
        ++lines_;
    }
    void TextOut(int, int, std::string_view) override {}

    // Row by row; white where no line went.
    const std::vector<Color>& painted() const { return painted_; }
    std::size_t lines() const { return lines_; }

private:
    Color pen_ = kBlack;
    int x_ = 0;
    int y_ = 0;
    std::vector<Color> painted_ = std::vector<Color>(1100 * 830, kWhite);
    std::size_t lines_ = 0;
};

struct Painted {
    PaintedPixels direct;
    PaintedPixels thinned;
};

Painted PaintBothWays(const Picture& picture) {
    Painted out;
    ReplayPicture(picture, out.direct);
    {
        LineThinningCanvas thinning(out.thinned);
        ReplayPicture(picture, thinning);
    }
    return out;
}

void ExpectSamePaint(const Picture& picture, std::size_t at_most_lines) {
    const Painted painted = PaintBothWays(picture);
    EXPECT_TRUE(painted.thinned.painted() == painted.direct.painted());
    EXPECT_LE(painted.thinned.lines(), at_most_lines);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Waveforms whose curves crowd 30 points into each column.
TEST(LineThinningCanvas, DenseWaveformsPaintTheSamePixels) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> noise(-1.5, 1.5);
    const std::vector<std::pair<std::string, std::function<double(int)>>> waves{
        {"noise beyond the panels", [&](int) { return noise(random); }},
        {"square wave", [](int n) { return (n / 500) % 2 == 0 ? 1.0 : -1.0; }},
        {"fast sine", [](int n) { return std::sin(0.37 * n); }},
        {"breaks and infinities", [&](int n) { return n % 997 == 0 ? kNaN : n % 1499 == 0 ? -kInf : noise(random); }},
    };
    for (const auto& [name, wave] : waves) {
        SCOPED_TRACE(name);
        constexpr int kSamples = 30000;
        std::vector<double> samples(kSamples);
        for (int n = 0; n < kSamples; ++n) samples[static_cast<std::size_t>(n)] = wave(n);
        auto record = testing::RecordWithSamples(samples);
        record->sampling_period = 1.0;
        const testing::AnalysedGraph graph = testing::WaveformGraph(*record);
        ASSERT_FALSE(graph.refusal);
        ExpectSamePaint(graph.picture, 10000);
    }
}

// Lines that go on from wherever the last operation left the position: after
// a text, after a pen change, from the origin, after moves that drew nothing.
TEST(LineThinningCanvas, LinesGoOnFromTheCurrentPosition) {
    RecordingCanvas canvas;
    canvas.LineTo(7, 7);  // from the origin
    canvas.LineTo(7, 30);
    canvas.TextOut(3, 3, "x");
    canvas.LineTo(7, 2);
    canvas.SelectPen({255, 0, 0});
    canvas.LineTo(40, 2);
    canvas.LineTo(40, 60);
    canvas.LineTo(40, 59);
    canvas.MoveTo(100, 100);
    canvas.MoveTo(200, 200);
    canvas.SelectPen({0, 0, 255});
    canvas.LineTo(200, 150);
    canvas.LineTo(-5000, 40000);  // leaves the surface
    canvas.LineTo(5, 5);
    canvas.MoveTo(9, 9);
    canvas.LineTo(9, 9);  // no length
    canvas.LineTo(12, 9);
    ExpectSamePaint(canvas.TakePicture(), 100);
}

}  // namespace
}  // namespace vesk
