// The waveform response: the input waveform in the upper panel, the ladder's
// output waveform in the lower one, both over the whole record from x = 50.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/waveform_analysis.h"
#include "plot/curve_tracer.h"
#include "plot/graphs.h"
#include "plot/number_format.h"
#include "plot/plot_frame.h"

namespace vesk {
namespace {

constexpr std::string_view kMicro = "\xCE\xBC";  // U+03BC
// Each panel spans 280 pixels: +1 at its top, 0 in its middle, -1 at its
// bottom.
constexpr int kInputPanelTop = 50;
constexpr int kInputPanelBottom = 330;
constexpr int kOutputPanelTop = 470;
constexpr int kOutputPanelBottom = 750;
constexpr int kPanelHalf = 140;
constexpr std::array<int, 6> kGridRows{50, 190, 330, 470, 610, 750};
constexpr std::array<VerticalSpan, 2> kVerticalSpans{
    {{kInputPanelTop, kInputPanelBottom}, {kOutputPanelTop, kOutputPanelBottom}}};
constexpr std::int64_t kRecordSpan = 1000;  // pixels the whole record spans

// Row of a value in the panel starting at `panel_top`:
// panel_top + floor(((1.0 - v) * 70.0) * 2.0).
std::optional<int> ValueRow(int panel_top, double value) {
    return CurveRow(std::floor(((1.0 - value) * 70.0) * 2.0) + panel_top);
}

// X(n) = 50 + (1000 * n) / N in integers.
int SampleColumn(int n, int count) {
    return kGridLeft + static_cast<int>((kRecordSpan * n) / count);
}

std::string Caption(const WaveformResponse& response) {
    std::string text = FormatFixed(static_cast<double>(response.count()) * response.sampling_period, 6, 1);
    text += '[';
    text += kMicro;
    text += "s]";
    return text;
}

void DrawPanelGrid(Canvas& canvas) {
    for (const int y : kGridRows) DrawSegment(canvas, kGridLeft, y, kGridRight, y);
    for (const int value : {1, 0, -1}) {
        const std::string label = FormatBlankInteger(value);
        const int rise = kPanelHalf * value + kScaleLabelRise;
        canvas.TextOut(kScaleLabelLeft, kInputPanelTop + kPanelHalf - rise, label);
        canvas.TextOut(kScaleLabelLeft, kOutputPanelTop + kPanelHalf - rise, label);
    }
}

// A move to the first value at x = 50, then one line per sample, the first
// of zero length. `value_of(n)` is sample n of the waveform.
template <typename ValueOf>
void DrawWave(Canvas& canvas, int panel_top, int count, ValueOf value_of) {
    CurveTracer curve(canvas);
    curve.MoveTo(kGridLeft, ValueRow(panel_top, value_of(0)));
    for (int n = 0; n < count; ++n) curve.LineTo(SampleColumn(n, count), ValueRow(panel_top, value_of(n)));
}

}  // namespace

void DrawWaveformResponse(const WaveformResponse& response, Canvas& canvas) {
    PlotFrame frame(canvas);
    frame.DrawHorizontalAxis(kVerticalSpans);
    frame.DrawCaption(Caption(response));
    DrawPanelGrid(canvas);
    frame.SelectCurvePen();
    const int count = response.count();
    // Each curve is a move and one line per sample.
    canvas.ExpectOperations(2 * (static_cast<std::size_t>(count) + 1) + 1);
    DrawWave(canvas, kInputPanelTop, count, [&](int n) { return response.input[static_cast<std::size_t>(n)]; });
    DrawWave(canvas, kOutputPanelTop, count, [&](int n) { return response.Output(n); });
}

}  // namespace vesk
