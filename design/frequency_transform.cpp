#include "design/frequency_transform.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "network/element_type.h"

namespace vesk {
namespace {

constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;

// Which arm the k-th prototype element (from 0) stands in.
bool InSeriesArm(std::size_t k, FirstBranch first) { return (k % 2 == 0) == (first == FirstBranch::kSeries); }

CircuitElement Element(ElementType type, long double l, long double c) {
    return {static_cast<int>(type), 0.0, static_cast<double>(l), static_cast<double>(c)};
}

// One prototype element g (a series inductor or a shunt capacitor of the
// normalised ladder) as the sections of the kind, appended to `out`. A
// companion (elliptic) makes it resonant: a capacitor across the series
// inductor, or an inductor in series with the shunt capacitor.
void AppendBranch(const DesignRequest& r, long double g, long double companion, bool series,
                  std::vector<CircuitElement>& out) {
    const long double r0 = r.source;
    switch (r.kind) {
        case FilterKind::kLowpass: {
            const long double wc = kTwoPi * r.cutoff;
            if (companion > 0.0L) {
                out.push_back(series ? Element(SeriesParallelLC, g * r0 / wc, companion / (r0 * wc))
                                     : Element(ShuntSeriesLC, companion * r0 / wc, g / (r0 * wc)));
                return;
            }
            out.push_back(series ? Element(SeriesInductor, g * r0 / wc, 0.0L) : Element(ShuntCapacitor, 0.0L, g / (r0 * wc)));
            return;
        }
        case FilterKind::kHighpass: {
            // s -> wc/s turns each inductor into a capacitor and back.
            const long double wc = kTwoPi * r.cutoff;
            if (companion > 0.0L) {
                out.push_back(series ? Element(SeriesParallelLC, r0 / (companion * wc), 1.0L / (g * r0 * wc))
                                     : Element(ShuntSeriesLC, r0 / (g * wc), 1.0L / (companion * r0 * wc)));
                return;
            }
            out.push_back(series ? Element(SeriesCapacitor, 0.0L, 1.0L / (g * r0 * wc))
                                 : Element(ShuntInductor, r0 / (g * wc), 0.0L));
            return;
        }
        case FilterKind::kBandpass: {
            const long double w0 = kTwoPi * r.center;
            const long double bw = kTwoPi * r.bandwidth;
            if (series) {
                // A series resonator: L then C in the series arm.
                const long double l = g * r0 / bw;
                out.push_back(Element(SeriesInductor, l, 0.0L));
                out.push_back(Element(SeriesCapacitor, 0.0L, 1.0L / (w0 * w0 * l)));
            } else {
                // A parallel resonator: L then C across the line.
                const long double c = g / (r0 * bw);
                out.push_back(Element(ShuntInductor, 1.0L / (w0 * w0 * c), 0.0L));
                out.push_back(Element(ShuntCapacitor, 0.0L, c));
            }
            return;
        }
        case FilterKind::kBandstop: {
            const long double w0 = kTwoPi * r.center;
            const long double bw = kTwoPi * r.bandwidth;
            if (series) {
                // A parallel tank in the series arm.
                const long double c = 1.0L / (g * r0 * bw);
                out.push_back(Element(SeriesParallelLC, 1.0L / (w0 * w0 * c), c));
            } else {
                // A series L-C branch across the line.
                const long double l = r0 / (g * bw);
                out.push_back(Element(ShuntSeriesLC, l, 1.0L / (w0 * w0 * l)));
            }
            return;
        }
    }
}

}  // namespace

long double NormalisedFrequency(const DesignRequest& r, long double f) {
    switch (r.kind) {
        case FilterKind::kLowpass:
            return f / r.cutoff;
        case FilterKind::kHighpass:
            return r.cutoff / f;
        case FilterKind::kBandpass:
            return (f * f - static_cast<long double>(r.center) * r.center) / (f * r.bandwidth);
        case FilterKind::kBandstop:
            return (f * r.bandwidth) / (static_cast<long double>(r.center) * r.center - f * f);
    }
    return 0.0L;
}

std::vector<double> FrequenciesAt(const DesignRequest& r, long double x) {
    x = std::fabs(x);
    switch (r.kind) {
        case FilterKind::kLowpass:
            return {static_cast<double>(x * r.cutoff)};
        case FilterKind::kHighpass:
            return {static_cast<double>(r.cutoff / x)};
        case FilterKind::kBandpass:
        case FilterKind::kBandstop: {
            // f^2 - y B f - f0^2 = 0 with y the band-pass frequency.
            const long double y = r.kind == FilterKind::kBandpass ? x : 1.0L / x;
            const long double half = y * r.bandwidth / 2.0L;
            const long double root = std::sqrt(half * half + static_cast<long double>(r.center) * r.center);
            const long double upper = half + root;
            return {static_cast<double>(static_cast<long double>(r.center) * r.center / upper),
                    static_cast<double>(upper)};
        }
    }
    return {};
}

BandEdges EdgesOf(const DesignRequest& r) {
    switch (r.kind) {
        case FilterKind::kLowpass:
            return {0.0, r.cutoff};
        case FilterKind::kHighpass:
            return {r.cutoff, r.cutoff};
        default: {
            const std::vector<double> f = FrequenciesAt(r, 1.0L);
            return {f[0], f[1]};
        }
    }
}

std::vector<CircuitElement> LadderSections(const DesignRequest& r, const Prototype& prototype, double load) {
    std::vector<CircuitElement> sections;
    sections.push_back({static_cast<int>(SeriesResistor), r.source, 0.0, 0.0});
    for (std::size_t k = 0; k < prototype.g.size(); ++k) {
        const long double companion = k < prototype.companion.size() ? prototype.companion[k] : 0.0L;
        AppendBranch(r, prototype.g[k], companion, InSeriesArm(k, r.first), sections);
    }
    sections.push_back({static_cast<int>(ShuntResistor), load, 0.0, 0.0});
    return sections;
}

}  // namespace vesk
