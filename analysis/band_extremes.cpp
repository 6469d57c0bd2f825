#include "analysis/band_extremes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "network/vector_clones.h"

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

// An integer that orders as its number does, for a number that is not NaN
// (-0 below +0): the bits, those of a negative number but its sign turned
// over, so that integer comparisons, which vector units reduce side by
// side, order the numbers.
inline std::int64_t OrderKey(double x) {
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits ^ ((bits >> 63) & std::numeric_limits<std::int64_t>::max());
}

// The largest score of the values, -inf for none.
VESK_VECTOR_CLONES double LargestScore(std::span<const double> values, Extremum which) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    const double sign = which == Extremum::kLargest ? 1.0 : -1.0;  // -value is exact
    std::int64_t largest = OrderKey(kNone);
    for (const double value : values) {
        const std::int64_t key = OrderKey(value != value ? kNone : sign * value);
        largest = key > largest ? key : largest;
    }
    const std::int64_t bits = largest ^ ((largest >> 63) & std::numeric_limits<std::int64_t>::max());
    return std::bit_cast<double>(bits);
}

// The index of the first value whose score is `score`, looked for a block at
// a time.
VESK_VECTOR_CLONES std::size_t FirstWithScore(std::span<const double> values, Extremum which, double score) {
    constexpr std::size_t kBlock = 64;
    const double sign = which == Extremum::kLargest ? 1.0 : -1.0;
    std::size_t start = 0;
    for (; start < values.size(); start += kBlock) {
        const std::size_t end = std::min(values.size(), start + kBlock);
        unsigned found = 0;
        for (std::size_t b = start; b < end; ++b) found |= (sign * values[b] == score) ? 1u : 0u;
        if (found != 0) break;
    }
    while (sign * values[start] != score) ++start;
    return start;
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

std::optional<std::size_t> FirstExtremeIndex(std::span<const double> values, Extremum which) {
    const double largest = LargestScore(values, which);
    if (largest == -std::numeric_limits<double>::infinity()) return std::nullopt;
    return FirstWithScore(values, which, largest);
}

Extreme SampledExtreme(std::span<const double> frequencies, std::span<const double> values, Extremum which) {
    const auto best = FirstExtremeIndex(values, which);
    if (!best) return {std::nan(""), std::nan("")};
    return {values[*best], frequencies[*best]};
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
