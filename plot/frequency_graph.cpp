// The frequency characteristic: the ladder's level in decibels, 0 dB on the
// top grid line and Y_max dB on the bottom one, against the frequency from
// f_min at the left to f_max at the right.
#include <cmath>
#include <optional>
#include <string>

#include "circuit/messages.h"
#include "network/frequency_characteristic.h"
#include "network/ladder.h"
#include "plot/curve_tracer.h"
#include "plot/graphs.h"
#include "plot/number_format.h"
#include "plot/plot_frame.h"

namespace vesk {
namespace {

constexpr std::string_view kFullWidthTilde = "\xEF\xBD\x9E";  // U+FF5E
constexpr double kLevelSpan = 700.0;                          // pixels from 0 dB to Y_max dB
constexpr double kMaxGridRatio = 1000.0;

// The horizontal grid ends, and the scale is defined, only for finite,
// non-zero settings of the same sign; the ratio bounds the number of lines.
bool VerticalAxisUsable(const CircuitDescription& record) {
    const double y_max = record.Y_max;
    const double step = record.Y_memori;
    if (!std::isfinite(y_max) || !std::isfinite(step) || y_max == 0.0 || step == 0.0) return false;
    if ((y_max > 0.0) != (step > 0.0)) return false;
    return y_max / step <= kMaxGridRatio;
}

// y = trunc(v * s + 0.5) + 50.
std::optional<int> LevelRow(double level, double scale) {
    return CurveRow(std::trunc(level * scale + 0.5) + kGridTop);
}

std::string Caption(const CircuitDescription& record) {
    std::string text = FormatFixed(record.f_min, 6, 1);
    text += "[Hz]";
    text += kFullWidthTilde;
    text += FormatFixed(record.f_max, 6, 1);
    text += "[Hz]";
    return text;
}

void DrawScaleLine(Canvas& canvas, int y, double level) {
    DrawSegment(canvas, kGridLeft, y, kGridRight, y);
    canvas.TextOut(kScaleLabelLeft, y - kScaleLabelRise, FormatFixed(level, 1, 3));
}

// A line every Y_memori dB from the top while it stays above the bottom line,
// then the bottom line, which is always drawn.
void DrawLevelGrid(Canvas& canvas, const CircuitDescription& record, double scale) {
    for (int k = 0;; ++k) {
        const double offset = std::trunc((static_cast<double>(k) * scale) * record.Y_memori + 0.5);
        if (!(offset < kLevelSpan)) break;
        DrawScaleLine(canvas, kGridTop + static_cast<int>(offset), static_cast<double>(k) * record.Y_memori);
    }
    DrawScaleLine(canvas, kGridBottom, record.Y_max);
}

// Starts at the level of f_min, then one line per sweep step, the first of
// zero length.
void DrawLevelCurve(Canvas& canvas, const CircuitDescription& record, double scale) {
    CurveTracer curve(canvas);
    curve.MoveTo(kGridLeft, LevelRow(LevelDb(record, record.f_min), scale));
    for (int b = 0; b <= kSweepSteps; ++b) {
        curve.LineTo(kGridLeft + b, LevelRow(LevelDb(record, SweepFrequency(record, b)), scale));
    }
}

}  // namespace

std::string DrawFrequencyCharacteristic(const CircuitDescription& record, Canvas& canvas) {
    if (const auto error = FindTypeError(record)) return error->Message();
    if (!VerticalAxisUsable(record)) return std::string(messages::kBadVerticalAxis);

    PlotFrame frame(canvas);
    const VerticalSpan span{kGridTop, kGridBottom};
    frame.DrawHorizontalAxis({&span, 1});
    frame.DrawCaption(Caption(record));
    const double scale = kLevelSpan / record.Y_max;
    DrawLevelGrid(canvas, record, scale);
    frame.SelectCurvePen();
    DrawLevelCurve(canvas, record, scale);
    return {};
}

}  // namespace vesk
