/*
 * Turns a pointer position over the graph into a readout line. For a frequency graph,
 * FrequencyPointColumns maps each plot column to a sweep point once, and PointColumns::PointAt
 * looks it up. For a waveform, WaveformSampleAt works the sample out from the fixed column
 * formula. ReadoutAt dispatches on the kept GraphValues variant, and KeepWaveformValues copies the
 * waveform so it outlives the next command.
 */
#include "app/window/graph_readout.h"

#include <cmath>
#include <cstdint>

#include "plot/layout.h"
#include "plot/si_format.h"
#include "plot/view_table.h"

namespace vesk {
namespace {

constexpr std::int64_t kRecordSpan = 1000;  // pixels the whole waveform record spans
constexpr double kSecondsPerMicrosecond = 1e-6;

std::string Quantity(std::string_view name, double value, std::string_view unit = {}) {
    return "   " + std::string(name) + " = " + FormatReading(value, unit, kReadoutDigits);
}

bool InGrid(int x, int y) { return PixelBox{kGridLeft, kGridTop, kGridRight, kGridBottom}.Contains({x, y}); }

// Columns without a point (-1) take the point of the nearest column that
// has one, the left one when halfway.
std::vector<int> FillFromNearest(const std::vector<int>& point_at) {
    const int width = static_cast<int>(point_at.size());
    std::vector<int> right_of(point_at.size(), -1);  // the first column with a point at or right of each
    for (int c = width - 1, seen = -1; c >= 0; --c) {
        if (point_at[static_cast<std::size_t>(c)] >= 0) seen = c;
        right_of[static_cast<std::size_t>(c)] = seen;
    }
    std::vector<int> filled(point_at.size(), -1);
    for (int c = 0, left = -1; c < width; ++c) {
        if (point_at[static_cast<std::size_t>(c)] >= 0) left = c;
        const int right = right_of[static_cast<std::size_t>(c)];
        // Example: point_at [-1,3,-1,-1,7] gives right_of [1,1,4,4,4] and filled [3,3,3,7,7];
        // column 2 is 1 from column 1 and 2 from column 4, so it takes point 3.
        const int nearest = left >= 0 && (right < 0 || c - left <= right - c) ? left : right;
        if (nearest >= 0) filled[static_cast<std::size_t>(c)] = point_at[static_cast<std::size_t>(nearest)];
    }
    return filled;
}

// Integer division rounds down, so with more than 1000 samples several share one column.
int SampleColumn(int n, int count) { return kGridLeft + static_cast<int>((kRecordSpan * n) / count); }

}  // namespace

WaveformGraphValues KeepWaveformValues(const WaveformResponse& response) {
    WaveformGraphValues values;
    values.sampling_period = response.sampling_period;
    values.input.assign(response.input.begin(), response.input.end());
    // Output gets one value per input sample.
    values.output.resize(response.input.size());
    for (int n = 0; n < response.count(); ++n) values.output[static_cast<std::size_t>(n)] = response.Output(n);
    return values;
}

std::optional<std::size_t> PointColumns::PointAt(int x, int y) const {
    if (!area.Contains({x, y})) return std::nullopt;
    const int point = point_at[static_cast<std::size_t>(x - area.left)];
    if (point < 0) return std::nullopt;
    return static_cast<std::size_t>(point);
}

PointColumns FrequencyPointColumns(const ViewGeometry& geometry) {
    const PixelBox& area = geometry.area;
    // Each column takes the first point drawn in it.
    std::vector<int> point_at(static_cast<std::size_t>(area.right - area.left + 1), -1);
    for (std::size_t b = 0; b < geometry.point_columns.size(); ++b) {
        const std::optional<int> x = geometry.point_columns[b];
        // Undrawn points and points outside the area give no column.
        if (!x || *x < area.left || *x > area.right) continue;
        int& first = point_at[static_cast<std::size_t>(*x - area.left)];
        // The first point in a column keeps it against later ones.
        if (first < 0) first = static_cast<int>(b);
    }
    return {area, FillFromNearest(point_at)};
}

std::optional<int> WaveformSampleAt(int count, int x, int y) {
    if (count < 1 || !InGrid(x, y)) return std::nullopt;
    // The first sample drawn at or right of x, and the one before it.
    const std::int64_t offset = x - kGridLeft;
    // Rounds offset × count / 1000 up, clamped to the last sample. With 300 samples and offset 5
    // this gives 2, drawn at offset 6; sample 1 is at offset 3, 2 away, so sample 2 is chosen.
    const auto first_right = static_cast<int>(std::min<std::int64_t>((offset * count + kRecordSpan - 1) / kRecordSpan, count - 1));
    if (first_right == 0) return 0;
    const int left = first_right - 1;
    const int right_distance = std::abs(SampleColumn(first_right, count) - x);
    const int left_distance = std::abs(x - SampleColumn(left, count));
    // Ties go left. The left column may hold several samples, so the scan below walks back to its
    // first.
    if (right_distance == 0 || right_distance < left_distance) return first_right;
    // The first sample of the left column.
    int n = left;
    while (n > 0 && SampleColumn(n - 1, count) == SampleColumn(left, count)) --n;
    return n;
}

std::string FrequencyReadout(const FrequencyGraphValues& values, std::size_t b) {
    const FrequencyAnalysis& a = values.analysis;
    std::string text = "f = " + FormatReading(a.frequencies[b], "Hz", kReadoutDigits);
    for (const ViewPanel& panel : ViewRowOf(values.view).panels) {
        text += Quantity(panel.name, ReadingAt(panel.value, a, b), ReadingUnit(panel.value));
    }
    return text;
}

std::string WaveformReadout(const WaveformGraphValues& values, int n) {
    const auto i = static_cast<std::size_t>(n);
    // Sampling period is in microseconds: sample 1000 at a period of 2 lies at 0.002 s.
    const double seconds = static_cast<double>(n) * values.sampling_period * kSecondsPerMicrosecond;
    return "t = " + FormatReading(seconds, "s", kReadoutDigits) +
           Quantity("input", values.input[i]) + Quantity("output", values.output[i]);
}

std::optional<std::string> ReadoutAt(const GraphValues& values, int x, int y) {
    if (const auto* wave = std::get_if<WaveformGraphValues>(&values)) {
        const auto n = WaveformSampleAt(static_cast<int>(wave->input.size()), x, y);
        if (!n) return std::nullopt;
        return WaveformReadout(*wave, *n);
    }
    // Whatever is not a waveform is a frequency graph.
    const auto& frequency = std::get<FrequencyGraphValues>(values);
    const auto b = frequency.columns.PointAt(x, y);
    if (!b) return std::nullopt;
    return FrequencyReadout(frequency, *b);
}

}  // namespace vesk
