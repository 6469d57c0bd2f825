/*
 * Holds the view rows as constexpr tables and answers lookups over them. Each panel pairs a
 * quantity reading with its axis style, fallback range, minimum span and direction. The panels of
 * each view sit in an array that the row refers to by span. Lookups walk the five rows in order,
 * and the chain and port questions ask whether any panel of the view reads a quantity with that
 * flag set.
 */
#include "plot/view_table.h"

#include <algorithm>
#include <array>

namespace vesk {
namespace {

// Level is the only panel drawn downward; like gain, it falls back to -1 to 1 with no minimum
// span.
constexpr ViewPanel kLevelPanel{"level", "level", {&kLevelQuantity, Reading::kValue}, {}, {-1.0, 1.0}, 0.0, true};
constexpr ViewPanel kGainPanel{"gain", "gain", {&kLevelQuantity, Reading::kNegated}, {}, {-1.0, 1.0}};
// A minimum span of 90 means a nearly flat phase still gets an axis at least 90 degrees wide,
// centred on its values.
constexpr ViewPanel kPhasePanel{
    "phase", "phase", {&kPhaseQuantity, Reading::kValue}, {.steps = TickSteps::kPhase}, {-180.0, 180.0}, 90.0};
constexpr ViewPanel kDelayPanel{
    "delay", "group delay", {&kDelayQuantity, Reading::kValue}, {.labels = TickLabels::kSi}, {-1.0, 1.0}};
constexpr ViewPanel kImpedancePanel{"|Zin|",
                                    "|Zin|",
                                    {&kZinQuantity, Reading::kMagnitude},
                                    {.scale = AxisScale::kLogarithmic, .labels = TickLabels::kSi},
                                    {1.0, 1000.0}};
// The impedance phase is the argument of the same Zin quantity, in degrees, with the same tick
// steps, fallback and minimum span as the Bode phase.
constexpr ViewPanel kImpedancePhasePanel{
    "phase", "phase", {&kZinQuantity, Reading::kArgumentDegrees}, {.steps = TickSteps::kPhase}, {-180.0, 180.0}, 90.0};

constexpr ViewPanel kReturnLossPanel{
    "return loss", "return loss", {&kS11Quantity, Reading::kNegated}, {}, {-1.0, 1.0}};
// The VSWR runs from 1 at a match to thousands in a stop band: decades show both.
constexpr ViewPanel kVswrPanel{"VSWR",
                               "VSWR",
                               {&kVswrQuantity, Reading::kValue},
                               {.scale = AxisScale::kLogarithmic},
                               {1.0, 10.0}};

// Each view's panels are in a named array, top first, so that the span in its row points at static
// storage that lasts for the whole program.
constexpr ViewPanel kLevelPanels[] = {kLevelPanel};
constexpr ViewPanel kBodePanels[] = {kGainPanel, kPhasePanel};
constexpr ViewPanel kDelayPanels[] = {kDelayPanel};
constexpr ViewPanel kImpedancePanels[] = {kImpedancePanel, kImpedancePhasePanel};
constexpr ViewPanel kReturnLossPanels[] = {kReturnLossPanel, kVswrPanel};

constexpr std::array<ViewRow, 5> kViews{{
    {FrequencyView::kLevel, "level", "レベル", kLevelPanels},
    {FrequencyView::kBode, "bode", "ボード線図", kBodePanels},
    {FrequencyView::kDelay, "delay", "群遅延", kDelayPanels},
    {FrequencyView::kImpedance, "impedance", "入力インピーダンス", kImpedancePanels},
    {FrequencyView::kReturnLoss, "return_loss", "反射損失", kReturnLossPanels},
}};

}  // namespace

std::span<const ViewRow> FrequencyViewRows() { return kViews; }

// An enumerator without a row yields the first row, the default view, rather than failing.
const ViewRow& ViewRowOf(FrequencyView view) {
    for (const ViewRow& row : kViews) {
        if (row.view == view) return row;
    }
    return kViews.front();
}

std::optional<FrequencyView> FrequencyViewNamed(std::string_view word) {
    for (const ViewRow& row : kViews) {
        // The match is exact, so case and spacing must equal the row's word.
        if (row.word == word) return row.view;
    }
    return std::nullopt;
}

namespace {

bool AnyPanel(FrequencyView view, bool FrequencyQuantity::*flag) {
    // flag is a pointer to a bool member of FrequencyQuantity, so this one walk serves both
    // needs_chain and uses_ports.
    const auto panels = ViewRowOf(view).panels;
    return std::any_of(panels.begin(), panels.end(),
                       [flag](const ViewPanel& panel) { return panel.value.quantity->*flag; });
}

}  // namespace

bool ViewNeedsChain(FrequencyView view) { return AnyPanel(view, &FrequencyQuantity::needs_chain); }

bool ViewUsesPorts(FrequencyView view) { return AnyPanel(view, &FrequencyQuantity::uses_ports); }

std::string PanelTitle(const ViewPanel& panel) {
    std::string title(panel.axis_name);
    // A reading without a unit returns the axis name unchanged; one with a unit gets it appended
    // in brackets.
    if (ReadingUnit(panel.value).empty()) return title;
    title += " [";
    title += ReadingUnit(panel.value);
    title += ']';
    return title;
}

}  // namespace vesk
