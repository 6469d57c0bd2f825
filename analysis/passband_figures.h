// The figures a filter designer reads off a gain curve: its peak, the
// frequencies where it has fallen 3 dB below the peak, the ripple inside that
// band, and how far a point lies below the peak. Worked out from the sweep's
// values, never from a drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace vesk {

struct PassbandFigures {
    std::size_t peak = 0;  // the sweep point of the highest finite gain (the first of equals)
    double peak_db = 0.0;
    // Where the gain crosses peak - 3 dB, nearest the peak on each side,
    // interpolated linearly in frequency between the two sweep points; none
    // where the sweep ends before the gain falls that far.
    std::optional<double> lower_edge_hz;
    std::optional<double> upper_edge_hz;
    // The peak minus the deepest dip (a point below both neighbours) between
    // the edges; 0 for a gain that rises to the peak and falls from it.
    double ripple_db = 0.0;
};

// The figures of `gain_db` (larger is more gain) over `frequencies` (the
// sweep, either way); nothing when no gain is finite. The spans are of
// equal length.
std::optional<PassbandFigures> FindPassbandFigures(std::span<const double> frequencies,
                                                   std::span<const double> gain_db);

// How far below the peak the gain at point b lies, in dB.
inline double AttenuationBelowPeak(const PassbandFigures& figures, double gain_db) {
    return figures.peak_db - gain_db;
}

}  // namespace vesk
