/*
 * Tests the recording canvas, replaying a picture, CurveRow's limits and CurveTracer's breaks.
 * Each test records on a RecordingCanvas and compares ListPicture's lines, so the expected strings
 * follow its listing format exactly. DrawEveryOperation and kEveryOperation are a matched pair,
 * and a change to one needs the same change to the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve_tracer.h"
#include "plot/picture.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls each canvas operation once, with coordinates past 16 bits (40000) and a text holding
// non-ASCII bytes, so the listing is shown to keep them unchanged.
void DrawEveryOperation(Canvas& canvas) {
    canvas.SelectPen(kGrey);
    canvas.SelectBrush(kWhite);
    canvas.Rectangle(0, 0, 1100, 830);
    canvas.SetTextColor(kBlack);
    canvas.SetBkColor(Color{1, 2, 3});
    canvas.MoveTo(-5, 40000);
    canvas.LineTo(7, -32767);
    canvas.TextOut(460, 790, "100.000000[Hz]\xEF\xBD\x9E" "10000.000000[Hz]");
    canvas.TextOut(0, 44, " 1");
}

// There is one line per call, in call order, and texts are quoted with their leading space kept.
const std::vector<std::string> kEveryOperation = {
    "pen 192 192 192",
    "brush 255 255 255",
    "rectangle 0 0 1100 830",
    "text-color 0 0 0",
    "bk-color 1 2 3",
    "move -5 40000",
    "line 7 -32767",
    "text 460 790 \"100.000000[Hz]\xEF\xBD\x9E" "10000.000000[Hz]\"",
    "text 0 44 \" 1\"",
};

// The size given to the constructor is carried into the taken picture as well.
TEST(RecordingCanvas, RecordsEveryOperationInOrderWithTheSurfaceSize) {
    RecordingCanvas canvas(640, 480);
    EXPECT_EQ(canvas.width(), 640);
    EXPECT_EQ(canvas.height(), 480);
    DrawEveryOperation(canvas);
    const Picture picture = canvas.TakePicture();
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 480);
    EXPECT_EQ(ListPicture(picture), kEveryOperation);
}

// TakePicture empties the recording, so the second picture holds only the line and a third take is
// empty. A default canvas gets kPictureWidth by kPictureHeight.
TEST(RecordingCanvas, StartsOverAfterThePictureIsTaken) {
    RecordingCanvas canvas;
    canvas.MoveTo(1, 2);
    const Picture first = canvas.TakePicture();
    canvas.LineTo(3, 4);
    const Picture second = canvas.TakePicture();
    EXPECT_THAT(ListPicture(first), ElementsAre("move 1 2"));
    EXPECT_THAT(ListPicture(second), ElementsAre("line 3 4"));
    EXPECT_EQ(second.width, kPictureWidth);
    EXPECT_EQ(second.height, kPictureHeight);
    EXPECT_TRUE(canvas.TakePicture().empty());
}

// Replaying appends to the target's recording, so two replays list the operations twice over.
TEST(ReplayPicture, RepeatsTheRecordedOperationsOnAnotherCanvas) {
    RecordingCanvas original;
    DrawEveryOperation(original);
    const Picture picture = original.TakePicture();
    RecordingCanvas copy;
    ReplayPicture(picture, copy);
    ReplayPicture(picture, copy);  // a picture can be replayed any number of times
    std::vector<std::string> twice = kEveryOperation;
    twice.insert(twice.end(), kEveryOperation.begin(), kEveryOperation.end());
    EXPECT_EQ(ListPicture(copy.TakePicture()), twice);
}

// Rows are clamped to the symmetric range -32767..32767, so -32768 also becomes -32767. Infinities
// clamp in their direction, and only NaN gives no row.
TEST(CurveRow, LimitsRowsAndHasNoneForNotANumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double row;
        std::optional<int> expected;
    } cases[] = {
        {110.0, 110},      {-90.0, -90},        {32767.0, 32767},   {32768.0, 32767},
        {-32767.0, -32767}, {-32768.0, -32767}, {1e300, 32767},     {-1e300, -32767},
        {inf, 32767},      {-inf, -32767},      {std::nan(""), std::nullopt},
    };
    // Streaming c.row names the failing case in the message.
    for (const auto& c : cases) EXPECT_EQ(CurveRow(c.row), c.expected) << c.row;
}

// A repeated point still yields its own line, so zero-length segments are not dropped.
TEST(CurveTracer, DrawsAContinuousCurveAsOneMoveAndItsLines) {
    RecordingCanvas canvas;
    CurveTracer curve(canvas);
    curve.MoveTo(50, 110);
    curve.LineTo(50, 110);
    curve.LineTo(51, 120);
    EXPECT_THAT(ListPicture(canvas.TakePicture()), ElementsAre("move 50 110", "line 50 110", "line 51 120"));
}

// Points without a row draw nothing, and the first point with a row after them starts again with a
// move.
TEST(CurveTracer, APointWithoutARowBreaksTheCurve) {
    RecordingCanvas canvas;
    CurveTracer curve(canvas);
    curve.MoveTo(50, std::nullopt);  // the start itself has no row
    curve.LineTo(50, std::nullopt);
    curve.LineTo(51, 60);            // first point with a row: a move
    curve.LineTo(52, 61);
    curve.LineTo(53, std::nullopt);
    curve.LineTo(54, std::nullopt);
    curve.LineTo(55, 62);            // after the break: a move again
    curve.LineTo(56, 63);
    EXPECT_THAT(ListPicture(canvas.TakePicture()),
                ElementsAre("move 51 60", "line 52 61", "move 55 62", "line 56 63"));
}

// With every row missing, not even the opening move is recorded.
TEST(CurveTracer, NothingIsDrawnWhenNoPointHasARow) {
    RecordingCanvas canvas;
    CurveTracer curve(canvas);
    curve.MoveTo(50, std::nullopt);
    for (int x = 50; x < 60; ++x) curve.LineTo(x, std::nullopt);
    EXPECT_THAT(ListPicture(canvas.TakePicture()), IsEmpty());
}

}  // namespace
}  // namespace vesk
