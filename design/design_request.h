// What a filter design is asked to be: the family of its response, the kind
// of band, its order or the stopband it must reach, its edges and its
// terminations. The command line checks a request before it reaches the
// design (every field a family and kind need is set, within its range).
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

enum class FilterFamily { kButterworth, kChebyshev, kBessel, kLegendre, kElliptic };
enum class FilterKind { kLowpass, kHighpass, kBandpass, kBandstop };

// The first reactive branch after the source resistor.
enum class FirstBranch { kShunt, kSeries };

struct DesignRequest {
    FilterFamily family = FilterFamily::kButterworth;
    FilterKind kind = FilterKind::kLowpass;
    std::optional<int> order;          // or chosen from stopband and attenuation
    std::optional<double> stopband;    // Hz, one stopband edge
    std::optional<double> attenuation; // dB
    double cutoff = 0.0;               // Hz, lowpass and highpass: the passband edge
    double center = 0.0;               // Hz, band kinds: sqrt(f1 * f2)
    double bandwidth = 0.0;            // Hz, band kinds: f2 - f1
    double ripple = 0.0;               // dB, chebyshev and elliptic
    double source = 50.0;              // ohms
    std::optional<double> load;        // ohms; the source's when not given
    FirstBranch first = FirstBranch::kShunt;
};

// The words the command line takes, in the order its usage lists them.
inline constexpr std::string_view kFamilyWords[] = {"butterworth", "chebyshev", "bessel", "legendre", "elliptic"};
inline constexpr std::string_view kKindWords[] = {"lowpass", "highpass", "bandpass", "bandstop"};

inline std::string_view FamilyWord(FilterFamily family) { return kFamilyWords[static_cast<int>(family)]; }
inline std::string_view KindWord(FilterKind kind) { return kKindWords[static_cast<int>(kind)]; }

// The orders a family is designed for.
struct OrderRange {
    int lowest = 1;
    int highest = 20;
    bool odd_only = false;
};

constexpr OrderRange OrderRangeOf(FilterFamily family) {
    switch (family) {
        case FilterFamily::kButterworth:
        case FilterFamily::kChebyshev:
            return {1, 20, false};
        case FilterFamily::kBessel:
        case FilterFamily::kLegendre:
            return {1, 12, false};
        case FilterFamily::kElliptic:
            return {3, 15, true};
    }
    return {};
}

}  // namespace vesk
