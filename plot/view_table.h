// The views of a frequency analysis, one row each: the word that names it on
// the command line and in the settings, the window's label, and its panels,
// top first, each a reading of a quantity with the way its value axis is
// chosen and titled. The drawing, the --view words, the window's view
// chooser, the settings and the readout all take their views from these rows;
// a new view is one more enumerator and one more row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/quantity_table.h"
#include "plot/axis.h"
#include "plot/value_range.h"

namespace vesk {

enum class FrequencyView {
    kLevel,      // 20*log10|A| - gain_hosei
    kBode,       // gain in dB (-level) above, unwrapped phase in degrees below
    kDelay,      // group delay in seconds
    kImpedance,  // |Zin| in ohms on a log axis above, its phase in degrees below
    kReturnLoss, // -20*log10|S11| in dB above, the VSWR on a log axis below, at the ports
};

// One panel of a view: what it shows and how its value axis is chosen.
struct ViewPanel {
    std::string_view name;       // as the readout names its value: "gain"
    std::string_view axis_name;  // its axis title before the unit: "gain" in "gain [dB]"
    QuantityReading value;
    ValueAxisStyle style;
    ValueRange fallback;    // when no value is finite
    double min_span = 0.0;  // of a linear axis
    bool downward = false;  // values grow downward, as in the level graph
};

struct ViewRow {
    FrequencyView view;
    std::string_view word;              // --view, and the settings' value
    std::string_view label;             // the window's view chooser (UTF-8)
    std::span<const ViewPanel> panels;  // top first: one or two
};

// Every view, in the order of the usage text, the view chooser and the
// completion; the first is the default.
std::span<const ViewRow> FrequencyViewRows();

const ViewRow& ViewRowOf(FrequencyView view);

// The view a --view word names; nothing for an unknown word.
std::optional<FrequencyView> FrequencyViewNamed(std::string_view word);

// True when the view needs the chain quantities (FrequencyRequest::chain).
bool ViewNeedsChain(FrequencyView view);

// True when the view shows a quantity of the ports (--z0, --terminations).
bool ViewUsesPorts(FrequencyView view);

// The panel's axis title with its unit: "gain [dB]"; without a unit the
// title alone: "VSWR".
std::string PanelTitle(const ViewPanel& panel);

}  // namespace vesk
