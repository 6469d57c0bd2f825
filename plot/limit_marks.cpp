/*
 * Draws a limit file's lines over the panels of a frequency view. LimitInReading looks the line up
 * in kLimitsOnPanels to see whether the panel's reading shows its quantity as it is or turned
 * over. DrawLimitLines then picks a colour from the line's index and has DrawLimitLine draw a
 * level segment at the limit's row across the part of the band on the axis. A tick follows at each
 * sweep point inside the band whose value breaks the limit. The pen is black again at the end.
 */
#include "plot/limit_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vesk {
namespace {

// Ticks span the limit's row plus and minus four pixels, clipped to the area.
constexpr int kTickHalfHeight = 4;

constexpr std::array kLimitColors{Color{200, 0, 0},   Color{0, 140, 0},   Color{0, 0, 210},
                                  Color{210, 110, 0}, Color{140, 0, 140}, Color{0, 140, 140}};

// The panels a limit quantity is drawn on: the reading that shows the
// limit as it is, and the one that shows it negated with its bound turned
// over (the level's limit on the gain panel). Spreads are on no panel.
struct LimitOnPanels {
    LimitQuantity limit;
    const FrequencyQuantity* quantity;
    Reading as_is;
    std::optional<Reading> turned;
};
// Example: a level maximum of 3 dB shows on the negated-level reading as a minimum of -3.
constexpr std::array kLimitsOnPanels{
    LimitOnPanels{LimitQuantity::kLevel, &kLevelQuantity, Reading::kValue, Reading::kNegated},
    LimitOnPanels{LimitQuantity::kDelay, &kDelayQuantity, Reading::kValue, std::nullopt},
    LimitOnPanels{LimitQuantity::kReturnLoss, &kS11Quantity, Reading::kNegated, Reading::kValue},  // -s11_db
    LimitOnPanels{LimitQuantity::kVswr, &kVswrQuantity, Reading::kValue, std::nullopt},
};

bool Breaks(double value, const ShownLimit& limit) {
    // A value equal to the limit never breaks it.
    return limit.upper ? value > limit.value : value < limit.value;
}

void DrawLimitLine(Canvas& canvas, const Axis& frequency, const FramePanel& panel, const PixelBox& area,
                   const LimitLine& line, const ShownLimit& limit, std::span<const double> frequencies,
                   std::span<const std::optional<int>> columns, std::span<const double> values) {
    const auto row = ValueRow(panel, area, limit.value);
    // A limit off the panel's scale draws neither its line nor its ticks.
    if (!row || *row < area.top || *row > area.bottom) return;
    // A band wholly outside the axis range draws nothing.
    if (line.to_hz < frequency.low || line.from_hz > frequency.high) return;
    // The part of the band on the axis: a band from 0 Hz starts at the left
    // edge of a logarithmic axis.
    const auto from = FrequencyColumn(frequency, std::max(line.from_hz, frequency.low));
    const auto to = FrequencyColumn(frequency, std::min(line.to_hz, frequency.high));
    if (!from || !to) return;
    const int left = std::max(area.left, *from);
    const int right = std::min(area.right, *to);
    // Nothing is drawn when clipping to the area leaves no columns.
    if (left > right) return;
    DrawSegment(canvas, left, *row, right, *row);
    std::optional<int> last_marked;
    // The curve's values set the count; frequencies and columns must be at least as long.
    for (std::size_t b = 0; b < values.size(); ++b) {
        if (frequencies[b] < line.from_hz || frequencies[b] > line.to_hz || !columns[b]) continue;
        const int x = *columns[b];
        // Comparing with last_marked gives consecutive points in one column a single tick.
        if (x < area.left || x > area.right || x == last_marked || !Breaks(values[b], limit)) continue;
        const int top = std::max(area.top, *row - kTickHalfHeight);
        const int bottom = std::min(area.bottom, *row + kTickHalfHeight);
        DrawSegment(canvas, x, top, x, bottom);
        last_marked = x;
    }
}

}  // namespace

std::optional<ShownLimit> LimitInReading(const LimitLine& line, const QuantityReading& reading) {
    const bool upper = line.bound == LimitBound::kMax;
    for (const LimitOnPanels& on : kLimitsOnPanels) {
        if (on.limit != line.quantity || on.quantity != reading.quantity) continue;
        // The first matching table entry decides.
        if (reading.reading == on.as_is) return ShownLimit{line.limit, upper};
        if (on.turned && reading.reading == *on.turned) return ShownLimit{-line.limit, !upper};
    }
    return std::nullopt;
}

Color LimitColor(std::size_t index) { return kLimitColors[index % kLimitColors.size()]; }

void DrawLimitLines(Canvas& canvas, const Axis& frequency, const FramePanel& panel, const PixelBox& area,
                    const QuantityReading& reading, std::span<const LimitLine> lines,
                    std::span<const double> frequencies, std::span<const std::optional<int>> columns,
                    std::span<const double> values) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto limit = LimitInReading(lines[i], reading);
        if (!limit) continue;
        // The colour follows the line's place in the file, not its place among the lines shown, so
        // a line keeps its colour on every panel.
        canvas.SelectPen(LimitColor(i));
        DrawLimitLine(canvas, frequency, panel, area, lines[i], *limit, frequencies, columns, values);
    }
    canvas.SelectPen(kBlack);
}

}  // namespace vesk
