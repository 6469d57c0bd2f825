/*
 * Lays out the fixed plot areas and draws the frame in order: frames, grey grid, title, value
 * labels, frequency labels, then the curve pen. The same AxisMap and rounding place ticks here and
 * curve points later through AreaCurve. A tick and a curve point of the same value therefore share
 * a pixel. Positions are clamped near the area so that the clipping arithmetic stays in int range.
 */
#include "plot/engineering_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/area_curve.h"
#include "plot/layout.h"
#include "plot/plot_frame.h"
#include "plot/text_width.h"

namespace vesk {
namespace {

constexpr int kAreaLeft = 80;
constexpr int kAreaRight = 1079;
constexpr int kAreaTop = 56;
constexpr int kAreaBottom = 760;
constexpr int kPanelGap = 55;  // rows between two areas

constexpr int kTitleTop = 8;
constexpr int kPanelTitleRise = 24;  // the axis title's top above its area
constexpr int kLabelGap = 6;         // between a label and its frame
constexpr int kFrequencyTitleTop = 790;

constexpr double kFarRows = 1e6;  // rows kept beyond an area for lines that leave it

// The nearest whole pixel, kept within kFarRows of the span from `low` to
// `high` so that it fits an int and the clipping's arithmetic.
int RoundedPixel(double position, double low, double high) {
    // Adding 0.5 and flooring rounds halves upward: 79.5 becomes 80 and -0.5 becomes 0. The clamp
    // first keeps huge positions within int range.
    return static_cast<int>(std::floor(std::clamp(position, low - kFarRows, high + kFarRows) + 0.5));
}

std::optional<int> ColumnOf(const AxisMap& map, double hz) {
    const double f = map.Fraction(hz);
    // An infinite fraction, such as 0 Hz on a logarithmic axis, or NaN gives no column, whereas
    // rows pin infinities to an edge.
    if (!std::isfinite(f)) return std::nullopt;
    return RoundedPixel(kAreaLeft + f * (kAreaRight - kAreaLeft), kAreaLeft, kAreaRight);
}

std::optional<int> RowOf(const AxisMap& map, bool downward, const PixelBox& area, double value) {
    const double f = map.Fraction(value);
    if (std::isnan(f)) return std::nullopt;
    // For example, +infinity on an upward panel has f > 0 and downward false, so the comparison is
    // true and picks area.top, the edge values grow toward.
    if (std::isinf(f)) return (f > 0) != downward ? area.top : area.bottom;
    const double span = area.bottom - area.top;
    // Upward panels measure from the bottom: f = 0.25 in the area 56..760 gives 760 - 0.25 * 704 =
    // 584.
    return RoundedPixel(downward ? area.top + f * span : area.bottom - f * span, area.top, area.bottom);
}

void DrawFrames(Canvas& canvas, int panel_count) {
    canvas.SelectPen(kBlack);
    for (int i = 0; i < panel_count; ++i) {
        const PixelBox a = PanelArea(i, panel_count);
        canvas.Rectangle(a.left - 1, a.top - 1, a.right + 2, a.bottom + 2);
    }
}

void DrawGrid(Canvas& canvas, const Axis& frequency, std::span<const FramePanel> panels) {
    canvas.SelectPen(kGrey);
    const int count = static_cast<int>(panels.size());
    for (int i = 0; i < count; ++i) {
        const PixelBox a = PanelArea(i, count);
        for (const AxisTick& tick : frequency.ticks) {
            // The +1 is needed because a line's end pixel is not drawn; it lets each grid line
            // reach the area's last row.
            if (const auto x = FrequencyColumn(frequency, tick.value)) DrawSegment(canvas, *x, a.top, *x, a.bottom + 1);
        }
        for (const AxisTick& tick : panels[static_cast<std::size_t>(i)].axis->ticks) {
            if (const auto y = ValueRow(panels[static_cast<std::size_t>(i)], a, tick.value)) {
                DrawSegment(canvas, a.left, *y, a.right + 1, *y);
            }
        }
    }
}

void DrawValueLabels(Canvas& canvas, const FramePanel& panel, const PixelBox& area) {
    canvas.TextOut(area.left, area.top - kPanelTitleRise, panel.title);
    for (const AxisTick& tick : panel.axis->ticks) {
        const auto y = ValueRow(panel, area, tick.value);
        // A tick with no row or an empty label, such as a grid-only minor line, gets no text.
        if (!y || tick.label.empty()) continue;
        // The label is right-aligned to end kLabelGap pixels left of the frame line at left - 1,
        // and raised by kScaleLabelRise.
        canvas.TextOut(area.left - 1 - kLabelGap - TextWidth(tick.label), *y - kScaleLabelRise, tick.label);
    }
}

void DrawFrequencyLabels(Canvas& canvas, const Axis& frequency, const PixelBox& area, std::string_view title) {
    for (const AxisTick& tick : frequency.ticks) {
        const auto x = FrequencyColumn(frequency, tick.value);
        if (!x || tick.label.empty()) continue;
        canvas.TextOut(*x - TextWidth(tick.label) / 2, area.bottom + 1 + kLabelGap, tick.label);
    }
    canvas.TextOut((area.left + area.right) / 2 - TextWidth(title) / 2, kFrequencyTitleTop, title);
}

}  // namespace

PixelBox PanelArea(int index, int panel_count) {
    // Any count below two gives the one full area, whatever the index.
    if (panel_count < 2) return {kAreaLeft, kAreaTop, kAreaRight, kAreaBottom};
    // With two panels, (760 - 56 + 1 - 55) / 2 = 325 rows. Index 1 then starts at 56 + 380 = 436
    // and ends at 436 + 324 = 760.
    const int height = (kAreaBottom - kAreaTop + 1 - kPanelGap) / 2;
    const int top = kAreaTop + index * (height + kPanelGap);
    return {kAreaLeft, top, kAreaRight, top + height - 1};
}

void DrawEngineeringFrame(Canvas& canvas, std::string_view title, const Axis& frequency,
                          std::span<const FramePanel> panels, std::string_view axis_title) {
    PlotFrame clear(canvas);
    const int count = static_cast<int>(panels.size());
    DrawFrames(canvas, count);
    DrawGrid(canvas, frequency, panels);
    canvas.TextOut(kAreaLeft, kTitleTop, title);
    for (int i = 0; i < count; ++i) DrawValueLabels(canvas, panels[static_cast<std::size_t>(i)], PanelArea(i, count));
    DrawFrequencyLabels(canvas, frequency, PanelArea(count - 1, count), axis_title);
    clear.SelectCurvePen();
}

std::optional<int> FrequencyColumn(const Axis& frequency, double hz) { return ColumnOf(frequency.Map(), hz); }

std::vector<std::optional<int>> FrequencyColumns(const Axis& frequency, std::span<const double> hz) {
    // The map is worked out once rather than per point, since Axis::Map takes the log10 of both
    // bounds on a logarithmic axis.
    const AxisMap map = frequency.Map();
    std::vector<std::optional<int>> columns;
    columns.reserve(hz.size());
    for (const double f : hz) columns.push_back(ColumnOf(map, f));
    return columns;
}

std::optional<int> ValueRow(const FramePanel& panel, const PixelBox& area, double value) {
    return RowOf(panel.axis->Map(), panel.downward, area, value);
}

void DrawAreaCurve(Canvas& canvas, const FramePanel& panel, const PixelBox& area,
                   std::span<const std::optional<int>> columns, std::span<const double> values) {
    AreaCurve curve(canvas, area);
    const AxisMap map = panel.axis->Map();
    const std::size_t count = std::min(columns.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A point without a column is passed on as none, which breaks the curve; AreaCurve clips
        // against the area.
        const auto row = columns[i] ? RowOf(map, panel.downward, area, values[i]) : std::nullopt;
        curve.Add(row ? std::optional<PixelPoint>({*columns[i], *row}) : std::nullopt);
    }
    // Without Finish, the last piece stays with the reducer and is not drawn.
    curve.Finish();
}

}  // namespace vesk
