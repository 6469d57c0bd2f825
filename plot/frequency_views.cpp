// The views of a frequency analysis in the engineering frame: each view is a
// list of panels, each panel a quantity derived from the analysis with the
// way its axis is chosen.
#include "plot/frequency_views.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "plot/axis.h"
#include "plot/engineering_frame.h"
#include "plot/graphs.h"
#include "plot/si_format.h"
#include "plot/value_range.h"

namespace vesk {
namespace {

constexpr std::string_view kEmDash = "\xE2\x80\x94";   // U+2014
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
constexpr int kSweepDigits = 6;

// How a quantity is shown on a value axis.
struct Quantity {
    std::string_view title;
    ValueAxisStyle style;
    ValueRange fallback;    // when no value is finite
    double min_span = 0.0;  // of a linear axis
    bool downward = false;
};

constexpr Quantity kLevel{"level [dB]", {}, {-1.0, 1.0}, 0.0, true};
constexpr Quantity kGain{"gain [dB]", {}, {-1.0, 1.0}};
constexpr Quantity kPhase{"phase [\xC2\xB0]", {.steps = TickSteps::kPhase}, {-180.0, 180.0}, 90.0};
constexpr Quantity kDelay{"group delay [s]", {.labels = TickLabels::kSi}, {-1.0, 1.0}};
constexpr Quantity kImpedance{"|Zin| [\xCE\xA9]", {.scale = AxisScale::kLogarithmic, .labels = TickLabels::kSi},
                              {1.0, 1000.0}};

struct Panel {
    const Quantity* quantity = nullptr;
    std::vector<double> values;  // one per frequency
    Axis axis;
};

std::vector<double> Negated(const std::vector<double>& values) {
    std::vector<double> out;
    out.reserve(values.size());
    for (const double v : values) out.push_back(-v);
    return out;
}

template <typename Of>
std::vector<double> OfImpedance(const FrequencyAnalysis& analysis, Of of) {
    std::vector<double> out;
    out.reserve(analysis.input_impedance.size());
    for (const Complex z : analysis.input_impedance) out.push_back(of(z));
    return out;
}

double Magnitude(Complex z) { return std::hypot(z.re, z.im); }
double ArgumentDegrees(Complex z) { return std::atan2(z.im, z.re) * (180.0 / std::numbers::pi); }

// The panels of a view, top first, with their values.
std::vector<Panel> ViewPanels(const FrequencyAnalysis& analysis, FrequencyView view) {
    switch (view) {
        case FrequencyView::kLevel:
            return {{&kLevel, analysis.levels, {}}};
        case FrequencyView::kBode:
            return {{&kGain, Negated(analysis.levels), {}}, {&kPhase, analysis.phase_deg, {}}};
        case FrequencyView::kDelay:
            return {{&kDelay, analysis.group_delay_s, {}}};
        case FrequencyView::kImpedance:
            return {{&kImpedance, OfImpedance(analysis, Magnitude), {}},
                    {&kPhase, OfImpedance(analysis, ArgumentDegrees), {}}};
    }
    return {};
}

// The options' bounds hold for the top panel only.
Axis PanelAxis(const Panel& panel, bool top, const FrequencyViewOptions& options, int pixels) {
    const Quantity& q = *panel.quantity;
    const RangeRequest request{.logarithmic = q.style.scale == AxisScale::kLogarithmic,
                               .min_span = q.min_span,
                               .fallback = q.fallback,
                               .low = top ? options.ymin : std::nullopt,
                               .high = top ? options.ymax : std::nullopt};
    return MakeValueAxis(ChooseValueRange(panel.values, request), q.style, pixels);
}

std::string SweepTitle(const FrequencyAnalysis& analysis, std::string_view file_name) {
    std::string text;
    if (!file_name.empty()) {
        text += file_name;
        text += ' ';
        text += kEmDash;
        text += ' ';
    }
    text += analysis.scale == SweepScale::kLogarithmic ? "log " : "lin ";
    text += FormatSiWithUnit(analysis.ends.from, "Hz", kSweepDigits) + ' ';
    text += kEllipsis;
    text += ' ' + FormatSiWithUnit(analysis.ends.to, "Hz", kSweepDigits) + ", ";
    const std::size_t points = analysis.frequencies.size();
    text += std::to_string(points) + (points == 1 ? " point" : " points");
    return text;
}

}  // namespace

bool ViewNeedsChain(FrequencyView view) { return view != FrequencyView::kLevel; }

bool IsDescribedLevelGraph(const FrequencyAnalysis& analysis, FrequencyView view) {
    return view == FrequencyView::kLevel && analysis.record_sweep;
}

void DrawFrequencyView(const FrequencyAnalysis& analysis, const FrequencyViewOptions& options, Canvas& canvas) {
    if (IsDescribedLevelGraph(analysis, options.view)) {
        DrawFrequencyCharacteristic(analysis, canvas);
        return;
    }
    std::vector<Panel> panels = ViewPanels(analysis, options.view);
    const int count = static_cast<int>(panels.size());
    const PixelBox first_area = PanelArea(0, count);
    const Axis frequency = MakeFrequencyAxis(analysis.ends, analysis.scale, first_area.right - first_area.left + 1);
    std::vector<FramePanel> frame_panels;
    for (int i = 0; i < count; ++i) {
        Panel& p = panels[static_cast<std::size_t>(i)];
        const PixelBox area = PanelArea(i, count);
        p.axis = PanelAxis(p, i == 0, options, area.bottom - area.top + 1);
        frame_panels.push_back({&p.axis, p.quantity->title, p.quantity->downward});
    }
    DrawEngineeringFrame(canvas, SweepTitle(analysis, options.file_name), frequency, frame_panels);

    const std::vector<std::optional<int>> columns = FrequencyColumns(frequency, analysis.frequencies);
    // At most four points per pixel column and curve, and the moves that
    // start the pieces.
    canvas.ExpectOperations(static_cast<std::size_t>(count) * 5 * static_cast<std::size_t>(first_area.right - first_area.left + 1));
    for (int i = 0; i < count; ++i) {
        DrawAreaCurve(canvas, frame_panels[static_cast<std::size_t>(i)], PanelArea(i, count), columns,
                      panels[static_cast<std::size_t>(i)].values);
    }
}

}  // namespace vesk
