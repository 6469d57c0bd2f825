#include "analysis/band_extremes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {
namespace {

constexpr double kRelativeWidth = 1e-10;
constexpr int kMostSteps = 200;
constexpr double kGolden = 0.6180339887498949;  // (sqrt(5) - 1) / 2

// Larger is worse-or-better in the searched direction; NaN counts as nothing.
double Score(double value, Extremum which) {
    if (std::isnan(value)) return -std::numeric_limits<double>::infinity();
    return which == Extremum::kLargest ? value : -value;
}

class Search {
public:
    Search(Extremum which, const std::function<double(double)>& value_at, Extreme best)
        : which_(which), value_at_(value_at), best_(best) {}

    // The score at f, keeping the best point seen.
    double Evaluate(double f) {
        const double value = value_at_(f);
        if (Score(value, which_) > Score(best_.value, which_)) best_ = {value, f};
        return Score(value, which_);
    }

    void GoldenSection(double a, double b) {
        double c = b - kGolden * (b - a);
        double d = a + kGolden * (b - a);
        double score_c = Evaluate(c);
        double score_d = Evaluate(d);
        for (int step = 0; step < kMostSteps && b - a > kRelativeWidth * std::max(std::abs(a), std::abs(b)); ++step) {
            if (score_c >= score_d) {
                b = d;
                d = c;
                score_d = score_c;
                c = b - kGolden * (b - a);
                score_c = Evaluate(c);
            } else {
                a = c;
                c = d;
                score_c = score_d;
                d = a + kGolden * (b - a);
                score_d = Evaluate(d);
            }
        }
    }

    Extreme best() const { return best_; }

private:
    Extremum which_;
    const std::function<double(double)>& value_at_;
    Extreme best_;
};

}  // namespace

Extreme SampledExtreme(std::span<const double> frequencies, std::span<const double> values, Extremum which) {
    Extreme best{std::nan(""), std::nan("")};
    for (std::size_t b = 0; b < values.size(); ++b) {
        if (Score(values[b], which) > Score(best.value, which)) best = {values[b], frequencies[b]};
    }
    return best;
}

Extreme RefinedExtreme(std::span<const double> frequencies, std::span<const double> values, Extremum which,
                       const std::function<double(double)>& value_at) {
    Search search(which, value_at, SampledExtreme(frequencies, values, which));
    const std::size_t n = values.size();
    for (std::size_t b = 0; b < n; ++b) {
        const double here = Score(values[b], which);
        const double before = b > 0 ? Score(values[b - 1], which) : -std::numeric_limits<double>::infinity();
        const double after = b + 1 < n ? Score(values[b + 1], which) : -std::numeric_limits<double>::infinity();
        const bool local = here >= before && here >= after && (here > before || here > after);
        if (!local || std::isinf(here)) continue;
        search.GoldenSection(frequencies[b > 0 ? b - 1 : b], frequencies[b + 1 < n ? b + 1 : b]);
    }
    return search.best();
}

}  // namespace vesk
