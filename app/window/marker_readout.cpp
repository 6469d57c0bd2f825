/*
 * Composes the readout for up to two markers on a frequency graph. Each marker reads every panel
 * of the view at its sweep index, then come the differences B minus A, and for gain views the
 * passband figures. All values come from the analysis arrays. PointNearest turns a frequency into
 * the index the other functions take, and GainOfView supplies the gain those figures need.
 */
#include "app/window/marker_readout.h"

#include <algorithm>
#include <cmath>

#include "analysis/passband_figures.h"
#include "plot/si_format.h"
#include "plot/view_table.h"

namespace vesk {
namespace {

constexpr std::string_view kSeparator = "   |   ";
// Two names limit the readout to markers A and B; MarkerReadout and Figures both stop there.
constexpr std::string_view kNames[] = {"A", "B"};

std::string Reading(double value, std::string_view unit) { return FormatReading(value, unit, kReadoutDigits); }

// "A: 1.0023 kHz  level = 3.0606 dB"
std::string MarkerValues(const FrequencyGraphValues& values, std::size_t b, std::string_view name) {
    const FrequencyAnalysis& a = values.analysis;
    std::string text = std::string(name) + ": " + Reading(a.frequencies[b], "Hz");
    for (const ViewPanel& panel : ViewRowOf(values.view).panels) {
        text += "  " + std::string(panel.name) + " = " + Reading(ReadingAt(panel.value, a, b), ReadingUnit(panel.value));
    }
    return text;
}

// "ΔB−A: 250 Hz  level = 12.5 dB"
std::string Differences(const FrequencyGraphValues& values, std::size_t first, std::size_t second) {
    const FrequencyAnalysis& a = values.analysis;
    // The second marker minus the first, so a B below A in frequency gives a negative Δ.
    std::string text = "\u0394(B\u2212A): " + Reading(a.frequencies[second] - a.frequencies[first], "Hz");
    for (const ViewPanel& panel : ViewRowOf(values.view).panels) {
        const double difference = ReadingAt(panel.value, a, second) - ReadingAt(panel.value, a, first);
        text += "  " + std::string(panel.name) + " = " + Reading(difference, ReadingUnit(panel.value));
    }
    return text;
}

std::string Edge(const std::optional<double>& hz) { return hz ? Reading(*hz, "Hz") : std::string("\u2014"); }

// "−3 dB: 1.0002 kHz / —   リップル 0.5 dB   減衰 A 3.01 dB B 40 dB"
std::string Figures(const std::vector<double>& gain, const FrequencyGraphValues& values,
                    std::span<const std::size_t> markers) {
    const auto figures = FindPassbandFigures(values.analysis.frequencies, gain);
    // Without figures an empty string is returned, and MarkerReadout then adds no separator.
    if (!figures) return {};
    std::string text = "\u22123 dB: " + Edge(figures->lower_edge_hz) + " / " + Edge(figures->upper_edge_hz);
    text += "  \u30EA\u30C3\u30D7\u30EB " + Reading(figures->ripple_db, "dB");
    text += "  \u6E1B\u8870";
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // Each marker's attenuation is taken from the gain at its own sweep index.
        text += ' ' + std::string(kNames[i]) + ' ' + Reading(AttenuationBelowPeak(*figures, gain[markers[i]]), "dB");
    }
    return text;
}

}  // namespace

std::optional<std::vector<double>> GainOfView(const FrequencyGraphValues& values) {
    // Only level and Bode views carry a gain.
    if (values.view != FrequencyView::kLevel && values.view != FrequencyView::kBode) return std::nullopt;
    std::vector<double> gain(values.analysis.levels.size());
    // Gain is the negated level: a level of 3 dB gives −3 dB.
    std::transform(values.analysis.levels.begin(), values.analysis.levels.end(), gain.begin(),
                   [](double level) { return -level; });
    return gain;
}

std::optional<std::size_t> PointNearest(const FrequencyAnalysis& analysis, double hz) {
    const std::vector<double>& f = analysis.frequencies;
    if (f.empty()) return std::nullopt;
    // Minimum and maximum, not first and last, so a downward sweep is handled too.
    const auto [low, high] = std::minmax_element(f.begin(), f.end());
    // Written as a negation so that a NaN `hz` is also rejected.
    if (!(hz >= *low && hz <= *high)) return std::nullopt;
    std::size_t nearest = 0;
    for (std::size_t b = 1; b < f.size(); ++b) {
        // A strict comparison keeps the earlier index when two points are equally near.
        if (std::fabs(f[b] - hz) < std::fabs(f[nearest] - hz)) nearest = b;
    }
    return nearest;
}

std::string MarkerReadout(const FrequencyGraphValues& values, std::span<const std::size_t> markers) {
    if (markers.empty()) return {};
    std::string text;
    for (std::size_t i = 0; i < markers.size() && i < std::size(kNames); ++i) {
        if (i > 0) text += kSeparator;
        text += MarkerValues(values, markers[i], kNames[i]);
    }
    // The differences use only the first two markers.
    if (markers.size() >= 2) text += std::string(kSeparator) + Differences(values, markers[0], markers[1]);
    if (const auto gain = GainOfView(values)) {
        // At most two markers are passed, matching the names in kNames.
        const std::string figures = Figures(*gain, values, markers.first(std::min<std::size_t>(markers.size(), 2)));
        if (!figures.empty()) text += std::string(kSeparator) + figures;
    }
    return text;
}

}  // namespace vesk
