#include "analysis/passband_figures.h"

#include <cmath>

namespace vesk {
namespace {

constexpr double kEdgeDrop = 3.0;  // dB below the peak

// The frequency where the gain crosses `level` between points a and b, the
// gain at a above it and the one at b at or below it.
double Crossing(std::span<const double> f, std::span<const double> g, std::size_t a, std::size_t b, double level) {
    const double t = (g[a] - level) / (g[a] - g[b]);
    return f[a] + t * (f[b] - f[a]);
}

}  // namespace

std::optional<PassbandFigures> FindPassbandFigures(std::span<const double> frequencies,
                                                   std::span<const double> gain_db) {
    const std::size_t n = std::min(frequencies.size(), gain_db.size());
    std::optional<std::size_t> peak;
    for (std::size_t b = 0; b < n; ++b) {
        if (std::isfinite(gain_db[b]) && (!peak || gain_db[b] > gain_db[*peak])) peak = b;
    }
    if (!peak) return std::nullopt;
    PassbandFigures figures;
    figures.peak = *peak;
    figures.peak_db = gain_db[*peak];
    const double level = figures.peak_db - kEdgeDrop;
    // The band: the points on each side of the peak down to the crossing.
    std::size_t first = *peak;
    while (first > 0 && !(gain_db[first - 1] <= level)) --first;
    if (first > 0) figures.lower_edge_hz = Crossing(frequencies, gain_db, first, first - 1, level);
    std::size_t last = *peak;
    while (last + 1 < n && !(gain_db[last + 1] <= level)) ++last;
    if (last + 1 < n) figures.upper_edge_hz = Crossing(frequencies, gain_db, last, last + 1, level);
    for (std::size_t b = first + 1; b < last; ++b) {
        const double g = gain_db[b];
        if (g < gain_db[b - 1] && g < gain_db[b + 1] && std::isfinite(g)) {
            figures.ripple_db = std::max(figures.ripple_db, figures.peak_db - g);
        }
    }
    return figures;
}

}  // namespace vesk
