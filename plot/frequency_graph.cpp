// The frequency characteristic: the ladder's level in decibels, 0 dB on the
// top grid line and Y_max dB on the bottom one, against the frequency from
// the sweep's first end at the left to its last at the right.
#include <cmath>
#include <optional>
#include <string>

#include "analysis/frequency_analysis.h"
#include "plot/curve_tracer.h"
#include "plot/graphs.h"
#include "plot/number_format.h"
#include "plot/plot_frame.h"

namespace vesk {
namespace {

constexpr std::string_view kFullWidthTilde = "\xEF\xBD\x9E";  // U+FF5E
constexpr double kLevelSpan = kLevelGraphSpan;

// y = trunc(v * s + 0.5) + 50.
std::optional<int> LevelRow(double level, double scale) {
    return CurveRow(std::trunc(level * scale + 0.5) + kGridTop);
}

std::string Caption(SweepEnds ends) {
    std::string text = FormatFixed(ends.from, 6, 1);
    text += "[Hz]";
    text += kFullWidthTilde;
    text += FormatFixed(ends.to, 6, 1);
    text += "[Hz]";
    return text;
}

void DrawScaleLine(Canvas& canvas, int y, double level) {
    DrawSegment(canvas, kGridLeft, y, kGridRight, y);
    canvas.TextOut(kScaleLabelLeft, y - kScaleLabelRise, FormatFixed(level, 1, 3));
}

// A line every Y_memori dB from the top while it stays above the bottom line,
// then the bottom line, which is always drawn.
void DrawLevelGrid(Canvas& canvas, const FrequencyAnalysis& analysis, double scale) {
    for (int k = 0;; ++k) {
        const double offset = std::trunc((static_cast<double>(k) * scale) * analysis.Y_memori + 0.5);
        if (!(offset < kLevelSpan)) break;
        DrawScaleLine(canvas, kGridTop + static_cast<int>(offset), static_cast<double>(k) * analysis.Y_memori);
    }
    DrawScaleLine(canvas, kGridBottom, analysis.Y_max);
}

// Starts at the level of the sweep's first end, then one line per sweep
// point, one pixel apart, the first of zero length.
void DrawLevelCurve(Canvas& canvas, const FrequencyAnalysis& analysis, double scale) {
    CurveTracer curve(canvas);
    curve.MoveTo(kGridLeft, LevelRow(analysis.level_at_from, scale));
    int x = kGridLeft;
    for (const double level : analysis.levels) curve.LineTo(x++, LevelRow(level, scale));
}

}  // namespace

void DrawFrequencyCharacteristic(const FrequencyAnalysis& analysis, Canvas& canvas) {
    PlotFrame frame(canvas);
    const VerticalSpan span{kGridTop, kGridBottom};
    frame.DrawHorizontalAxis({&span, 1});
    frame.DrawCaption(Caption(analysis.ends));
    const double scale = kLevelSpan / analysis.Y_max;
    DrawLevelGrid(canvas, analysis, scale);
    frame.SelectCurvePen();
    DrawLevelCurve(canvas, analysis, scale);
}

std::optional<int> FrequencyCharacteristicRow(const FrequencyAnalysis& analysis, double level) {
    return LevelRow(level, kLevelSpan / analysis.Y_max);
}

}  // namespace vesk
