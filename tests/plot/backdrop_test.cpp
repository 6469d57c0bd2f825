// The band behind a frequency view's curve: one vertical line per sweep
// point from its low to its high value, kept inside the plot area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/axis.h"
#include "plot/backdrop.h"
#include "plot/picture.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

constexpr PixelBox kArea{10, 20, 110, 120};  // 101 rows: a value of 0 at row 120, 100 at row 20

std::vector<std::string> Band(const std::vector<std::optional<int>>& columns, const ValueBand& band) {
    const Axis axis = MakeValueAxis({0.0, 100.0}, ValueAxisStyle{}, kArea.bottom - kArea.top + 1);
    const FramePanel panel{&axis, "level [dB]", false};
    return ListPicture(RecordPicture([&](Canvas& canvas) { DrawValueBand(canvas, panel, kArea, columns, band); }));
}

TEST(ValueBand, IsOneLinePerPointKeptInsideTheArea) {
    const std::vector<std::string> lines = Band({30, 40, std::nullopt, 60, 70},
                                                {{10.0, 250.0, 10.0, NAN, 40.0}, {20.0, -50.0, 20.0, 50.0, 40.0}});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "pen 214 226 240",
                         "move 30 100", "line 30 111",  // 20 down to 10, the end pixel past it
                         "move 40 20", "line 40 121",   // beyond both edges: the whole height
                         // no column, no low value: left out
                         "move 70 80", "line 70 81",    // one value: one pixel
                         "pen 0 0 0"}));
}

}  // namespace
}  // namespace vesk
