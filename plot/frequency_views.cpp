// The views of a frequency analysis in the engineering frame: each view is a
// list of panels (its row of the view table), each panel a reading of a
// quantity with the way its axis is chosen.
#include "plot/frequency_views.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <vector>

#include "plot/axis.h"
#include "plot/engineering_frame.h"
#include "plot/graphs.h"
#include "plot/layout.h"
#include "plot/legend.h"
#include "plot/limit_marks.h"
#include "plot/si_format.h"
#include "plot/value_range.h"

namespace vesk {
namespace {

// Separator between the file name and the sweep in the title line; see SweepTitle.
constexpr std::string_view kEmDash = "\xE2\x80\x94";   // U+2014
// Placed between the two sweep ends in the title line.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
// Digits passed to FormatSiWithUnit for each sweep end in the title line.
constexpr int kSweepDigits = 6;

// One panel as drawn: its row of the view table, its title, one curve per file in the order the
// files are given, and the value axis, which DrawFrequencyView fills in once all the curves are
// known.
struct Panel {
    const ViewPanel* row = nullptr;
    std::string title;
    // Of each file, the first first: one value per frequency; none when the
    // analysis lacks the quantity.
    std::vector<std::vector<double>> curves;
    Axis axis;
};

// Reads the quantity at each frequency index b through ReadingAt. When HoldsQuantity fails, the
// result is empty, and that file's curve in the panel stays empty.
std::vector<double> PanelValues(const FrequencyAnalysis& analysis, const QuantityReading& reading) {
    std::vector<double> values;
    if (!HoldsQuantity(analysis, *reading.quantity)) return values;
    values.reserve(analysis.frequencies.size());
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) values.push_back(ReadingAt(reading, analysis, b));
    return values;
}

// The panels of a view, top first, with the values of each analysis.
std::vector<Panel> ViewPanels(std::span<const FrequencyAnalysis* const> analyses, FrequencyView view) {
    std::vector<Panel> panels;
    for (const ViewPanel& row : ViewRowOf(view).panels) {
        // The axis is left default here. curves gets one entry per analysis in order, so curves[k]
        // belongs to analyses[k] and curves.front() to the main analysis.
        Panel& panel = panels.emplace_back(Panel{&row, PanelTitle(row), {}, {}});
        for (const FrequencyAnalysis* analysis : analyses) panel.curves.push_back(PanelValues(*analysis, row.value));
    }
    return panels;
}

// The values the panel's axis is to span: every file's.
std::vector<double> AllValues(const Panel& panel) {
    // A single file's curve is returned as it is; with several, the curves are joined in file
    // order so that one axis spans them all.
    if (panel.curves.size() == 1) return panel.curves.front();
    std::vector<double> values;
    for (const std::vector<double>& curve : panel.curves) values.insert(values.end(), curve.begin(), curve.end());
    return values;
}

// The options' bounds hold for the top panel only.
Axis PanelAxis(const Panel& panel, bool top, const FrequencyViewOptions& options, int pixels) {
    const ViewPanel& row = *panel.row;
    // This holds for any reading whose unit is the level's. Such a panel takes the larger of its
    // row's least span and the options' one, e.g. a row span of 0.5 and an option of 1 dB give 1
    // dB.
    const bool level = ReadingUnit(row.value) == kLevelQuantity.unit;
    const RangeRequest request{.logarithmic = row.style.scale == AxisScale::kLogarithmic,
                               .min_span = level ? std::max(row.min_span, options.min_level_span) : row.min_span,
                               .fallback = row.fallback,
                               .low = top ? options.ymin : std::nullopt,
                               .high = top ? options.ymax : std::nullopt};
    return MakeValueAxis(ChooseValueRange(AllValues(panel), request), row.style, pixels);
}

// The file name and its separator appear only when the name is non-empty. Then come "log " or "lin
// " from the sweep scale, the two ends in Hz, and the point count, e.g. 201 frequencies end in
// "201 points" and one in "1 point".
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

// The earlier analysis's curves in every panel, in the faint pen.
void DrawTrace(Canvas& canvas, const FrequencyAnalysis& trace, std::span<const Panel> panels,
               std::span<const FramePanel> frame_panels, const Axis& frequency) {
    const int count = static_cast<int>(panels.size());
    // Columns come from the trace's own frequencies, so its points lie where its frequencies fall
    // on the main axis.
    const auto columns = FrequencyColumns(frequency, trace.frequencies);
    canvas.SelectPen(kTraceColor);
    for (int i = 0; i < count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Values are read from the trace, so a panel whose quantity the trace lacks gets no trace
        // curve.
        DrawAreaCurve(canvas, frame_panels[k], PanelArea(i, count), columns, PanelValues(trace, panels[k].row->value));
    }
    // Black is selected again after the faint pen.
    canvas.SelectPen(kBlack);
}

// The described level graph draws point b at column 50 + b of its grid.
ViewGeometry DescribedLevelGeometry(const FrequencyAnalysis& analysis) {
    // The box is the level graph's grid. Column kGridLeft + b matches DrawLevelCurve's x++ from
    // kGridLeft, e.g. point 3 lies at column 53.
    ViewGeometry geometry{{kGridLeft, kGridTop, kGridRight, kGridBottom}, {}, {}};
    geometry.point_columns.reserve(analysis.frequencies.size());
    geometry.point_rows.reserve(analysis.levels.size());
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) {
        geometry.point_columns.emplace_back(kGridLeft + static_cast<int>(b));
        // Rows exist only for indexes that have a level, so point_rows can be shorter than
        // point_columns.
        if (b < analysis.levels.size()) geometry.point_rows.push_back(FrequencyCharacteristicRow(analysis, analysis.levels[b]));
    }
    return geometry;
}

}  // namespace

bool IsDescribedLevelGraph(const FrequencyAnalysis& analysis, FrequencyView view) {
    // Only the level view over an analysis with record_sweep set qualifies.
    return view == FrequencyView::kLevel && analysis.record_sweep;
}

ViewGeometry DrawFrequencyView(const FrequencyAnalysis& analysis, const FrequencyViewOptions& options,
                               Canvas& canvas, std::span<const ComparedAnalysis> compared) {
    const bool backdrop = options.band || options.trace != nullptr;
    // The described graph is used only when nothing else must be drawn: no compared files, no
    // limit lines and no band or trace.
    if (compared.empty() && options.limits.empty() && !backdrop && IsDescribedLevelGraph(analysis, options.view)) {
        DrawFrequencyCharacteristic(analysis, canvas);
        return DescribedLevelGeometry(analysis);
    }
    // kCurveColors has nine entries and entry 0 is the main file's, so at most eight compared
    // files.
    assert(compared.size() < std::size(kCurveColors));
    // The main analysis is index 0, matching curves[0] and kCurveColors[0].
    std::vector<const FrequencyAnalysis*> analyses{&analysis};
    for (const ComparedAnalysis& other : compared) analyses.push_back(other.analysis);
    std::vector<Panel> panels = ViewPanels(analyses, options.view);
    const int count = static_cast<int>(panels.size());
    const PixelBox first_area = PanelArea(0, count);
    // The width counts both edges, e.g. left 60 and right 1060 give 1001 pixels.
    const Axis frequency = MakeFrequencyAxis(analysis.ends, analysis.scale, first_area.right - first_area.left + 1);
    std::vector<FramePanel> frame_panels;
    for (int i = 0; i < count; ++i) {
        Panel& p = panels[static_cast<std::size_t>(i)];
        const PixelBox area = PanelArea(i, count);
        // Only the top panel (i == 0) takes ymin and ymax. The height counts both edges.
        p.axis = PanelAxis(p, i == 0, options, area.bottom - area.top + 1);
        frame_panels.push_back({&p.axis, p.title, p.row->downward});
    }
    DrawEngineeringFrame(canvas, SweepTitle(analysis, options.file_name), frequency, frame_panels);

    // The box runs from the top panel's top to the bottom panel's bottom; its columns come from
    // the main analysis's frequencies.
    ViewGeometry geometry{{first_area.left, first_area.top, first_area.right, PanelArea(count - 1, count).bottom},
                          FrequencyColumns(frequency, analysis.frequencies), {}};
    // Rows come only from the main analysis's top curve; they are empty when it lacks the
    // quantity.
    for (const double value : panels.front().curves.front()) {
        geometry.point_rows.push_back(ValueRow(frame_panels.front(), first_area, value));
    }
    // At most four points per pixel column and curve, and the moves that
    // start the pieces.
    canvas.ExpectOperations(analyses.size() * static_cast<std::size_t>(count) * 5 *
                            static_cast<std::size_t>(first_area.right - first_area.left + 1));
    // The band goes in the top panel first, so the trace and curves lie over it.
    if (options.band) DrawValueBand(canvas, frame_panels.front(), first_area, geometry.point_columns, *options.band);
    if (options.trace != nullptr) DrawTrace(canvas, *options.trace, panels, frame_panels, frequency);
    for (std::size_t k = 0; k < analyses.size(); ++k) {
        // The main file draws with the pen already selected; each further file switches to its own
        // colour.
        if (k > 0) canvas.SelectPen(kCurveColors[k]);
        // The main file reuses the columns already stored in the geometry.
        const auto columns = k == 0 ? geometry.point_columns : FrequencyColumns(frequency, analyses[k]->frequencies);
        for (int i = 0; i < count; ++i) {
            DrawAreaCurve(canvas, frame_panels[static_cast<std::size_t>(i)], PanelArea(i, count), columns,
                          panels[static_cast<std::size_t>(i)].curves[k]);
        }
    }
    if (!compared.empty()) {
        // The main file heads the legend, then the compared files in order, each with the colour
        // of its curves.
        std::vector<LegendEntry> legend{{kCurveColors[0], options.file_name}};
        for (std::size_t k = 0; k < compared.size(); ++k) legend.push_back({kCurveColors[k + 1], compared[k].file_name});
        DrawLegend(canvas, first_area, legend);
    }
    // Limit lines are checked against the main analysis only: its frequencies, columns and top
    // curve in each panel.
    for (int i = 0; i < count && !options.limits.empty(); ++i) {
        const Panel& p = panels[static_cast<std::size_t>(i)];
        DrawLimitLines(canvas, frequency, frame_panels[static_cast<std::size_t>(i)], PanelArea(i, count), p.row->value,
                       options.limits, analysis.frequencies, geometry.point_columns, p.curves.front());
    }
    return geometry;
}

}  // namespace vesk
