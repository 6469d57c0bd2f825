/*
 * Draws several files' waveform responses into one engineering frame of two panels, inputs above
 * and outputs below. DrawWaveformComparison builds one time axis from the first file's record
 * length. It then builds one value axis per panel from every file's samples through ValueAxisOver
 * and draws the frame with the heading from Title. Only after that does it trace each file's
 * curves into both panels, changing the pen for every file after the first. Each WavePanel ties a
 * panel's title and member pointer to its axis, and the frame panels point into that array, so the
 * array must outlive the drawing loop.
 */
#include "plot/waveform_comparison.h"

#include <cassert>
#include <iterator>
#include <string>
#include <vector>

#include "plot/axis.h"
#include "plot/engineering_frame.h"
#include "plot/legend.h"
#include "plot/si_format.h"
#include "plot/value_range.h"

namespace vesk {
namespace {

constexpr std::string_view kEmDash = "\xE2\x80\x94";  // U+2014
constexpr std::string_view kTimeTitle = "time [s]";
// sampling_period is in microseconds; for example, a period of 10 becomes 1e-5 s.
constexpr double kSecondsPerMicrosecond = 1e-6;
constexpr ValueRange kFallback{-1.0, 1.0};

// Each file's input (upper) or output (lower) values, and the axis over all.
struct WavePanel {
    std::string_view title;
    // Selects either the input or the output span, so one loop serves both panels.
    std::span<const double> WaveformCurves::*wave;
    Axis axis;
};

// Sample n lies at n × period seconds; with a 2 µs period, sample 3 is at 6e-6 s. Only the input's
// length is consulted.
std::vector<double> SampleTimes(const WaveformCurves& file) {
    std::vector<double> times;
    times.reserve(file.input.size());
    for (std::size_t n = 0; n < file.input.size(); ++n) {
        times.push_back(static_cast<double>(n) * file.sampling_period * kSecondsPerMicrosecond);
    }
    return times;
}

// Pools the chosen wave of every file, so each panel's axis covers all files on a linear scale
// with no minimum span and both ends left free.
Axis ValueAxisOver(std::span<const WaveformCurves> files, std::span<const double> WaveformCurves::*wave, int pixels) {
    std::vector<double> values;
    for (const WaveformCurves& file : files) values.insert(values.end(), (file.*wave).begin(), (file.*wave).end());
    return MakeValueAxis(ChooseValueRange(values, {.logarithmic = false,
                                                      .min_span = 0.0,
                                                      .fallback = kFallback,
                                                      .low = std::nullopt,
                                                      .high = std::nullopt}), {}, pixels);
}

std::string Title(const WaveformCurves& first) {
    std::string text(first.file_name);
    // An empty file name gets no separator, so the heading then begins with the sample count.
    if (!text.empty()) text += std::string(" ") + std::string(kEmDash) + ' ';
    text += std::to_string(first.input.size()) + " samples every " +
            FormatSiWithUnit(first.sampling_period * kSecondsPerMicrosecond, "s");
    return text;
}

}  // namespace

void DrawWaveformComparison(std::span<const WaveformCurves> files, Canvas& canvas) {
    // At least one file, and no more than there are curve colours; the assert only checks in
    // builds without NDEBUG.
    assert(!files.empty() && files.size() <= std::size(kCurveColors));
    const WaveformCurves& first = files.front();
    constexpr int kPanels = 2;
    const PixelBox upper = PanelArea(0, kPanels);
    // The record length in seconds, taken from the first file alone; for example, 1000 samples at
    // 10 µs give 0.01 s.
    const double record = static_cast<double>(first.input.size()) * first.sampling_period * kSecondsPerMicrosecond;
    const Axis time = MakeFrequencyAxis({0.0, record}, SweepScale::kLinear, upper.right - upper.left + 1);
    // The axes stay empty here and are filled in the loop below.
    WavePanel panels[kPanels] = {{"input", &WaveformCurves::input, {}}, {"output", &WaveformCurves::output, {}}};
    std::vector<FramePanel> frame_panels;
    for (int i = 0; i < kPanels; ++i) {
        const PixelBox area = PanelArea(i, kPanels);
        WavePanel& panel = panels[i];
        panel.axis = ValueAxisOver(files, panel.wave, area.bottom - area.top + 1);
        // frame_panels keeps the address of each panel's axis, which stays valid because the
        // panels array is never moved.
        frame_panels.push_back({&panel.axis, panel.title, false});
    }
    DrawEngineeringFrame(canvas, Title(first), time, frame_panels, kTimeTitle);

    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const WaveformCurves& file = files[k];
        // The first file keeps whatever pen the frame left selected.
        if (k > 0) canvas.SelectPen(kCurveColors[k]);
        const auto columns = FrequencyColumns(time, SampleTimes(file));
        for (int i = 0; i < kPanels; ++i) {
            DrawAreaCurve(canvas, frame_panels[static_cast<std::size_t>(i)], PanelArea(i, kPanels), columns,
                          file.*panels[i].wave);
        }
        legend.push_back({kCurveColors[k], file.file_name});
    }
    DrawLegend(canvas, upper, legend);
}

}  // namespace vesk
