/*
 * Designs one filter from a request. It settles the order, either given or the smallest reaching
 * the attenuation at the stopband, then settles the terminations. Next it synthesises the
 * prototype and response, transforms them into ladder sections and writes the circuit text with an
 * example waveform and graph settings. It then proves the design by analysing that written text,
 * and finally prepends the comment lines. Each step that can fail returns a DesignRefusal before
 * any later work is done.
 */
#include "design/filter_design.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include "circuit/circuit_writer.h"
#include "design/elliptic_response.h"
#include "design/example_waveform.h"
#include "design/families.h"
#include "design/file_comments.h"
#include "design/frequency_transform.h"

namespace vesk {
namespace {

// How closely a given load must match the one an even-order Chebyshev
// ladder ends in: a value typed to nine digits is that load.
constexpr double kLoadMatch = 1e-9;

// An empty refusal means load is the one to build.
struct Terminations {
    double load = 0.0;
    std::optional<DesignRefusal> refusal;
};

Terminations TerminationsFor(const DesignRequest& r, int order) {
    // Without a given load the source's resistance is used.
    const double load = r.load.value_or(r.source);
    // Any odd order takes any load.
    if (order % 2 == 1) return {load, std::nullopt};
    if (r.family == FilterFamily::kChebyshev) {
        // An even Chebyshev ladder's load is fixed by ripple, first branch and source. When none
        // is given the needed one is used; a given one must match within 1e-9 of it, relative.
        const double needed = static_cast<double>(EvenChebyshevLoadRatio(r.ripple, r.first) * r.source);
        if (!r.load) return {needed, std::nullopt};
        if (std::fabs(*r.load - needed) <= kLoadMatch * needed) return {*r.load, std::nullopt};
        return {load, design_refused::ChebyshevLoad{order, *r.load, needed}};
    }
    // Other even orders need the load on the side the first branch allows; a load equal to the
    // source fits either.
    const bool fits = r.first == FirstBranch::kShunt ? load <= r.source : load >= r.source;
    if (fits) return {load, std::nullopt};
    return {load, design_refused::LoadOnWrongSide{order, r.first, r.source, load}};
}

// The classic graph: the passband and the transition, and the depth the
// design reaches there.
CircuitSettings SettingsFor(const DesignRequest& r, double load, const ExampleWaveform& wave) {
    const BandEdges edges = EdgesOf(r);
    CircuitSettings settings;
    switch (r.kind) {
        case FilterKind::kLowpass:
        case FilterKind::kHighpass:
            settings.f_min = 0.0;
            // For example, a 1 kHz cutoff with a 2 kHz stopband spans 0 to 6 kHz.
            settings.f_max = 3.0 * std::max(r.cutoff, r.stopband.value_or(0.0));
            break;
        case FilterKind::kBandpass:
        case FilterKind::kBandstop: {
            const double width = edges.upper - edges.lower;
            // One bandwidth either side of the band, cut off at 0 Hz: edges 900 and 1100 Hz give
            // 700 to 1300 Hz.
            settings.f_min = std::max(0.0, edges.lower - width);
            settings.f_max = edges.upper + width;
            break;
        }
    }
    // The attenuation plus 20 dB rounded up to tens, at least 80. A 60 dB attenuation gives 80,
    // and 75 dB gives ceil(9.5) × 10 = 100.
    settings.Y_max = std::max(80.0, 10.0 * std::ceil((r.attenuation.value_or(0.0) + 20.0) / 10.0));
    settings.Y_memori = 10.0;
    // 20 log10((Rs + RL)/RL), about 6.02 dB for equal ends.
    settings.gain_hosei = 20.0 * std::log10((r.source + load) / load);
    settings.sampling_period = wave.sampling_period_us;
    return settings;
}

// In Hz: the band-stop's centre, or the elliptic prototype's zeros moved
// to the kind's frequencies.
std::vector<double> TransmissionZeros(const DesignRequest& r, const Prototype& prototype) {
    // Every other kind maps each prototype zero with front(): the lone frequency for low- and
    // high-pass, the lower one for a band-pass.
    if (r.kind == FilterKind::kBandstop) return {r.center};
    std::vector<double> zeros;
    for (const long double x : prototype.zeros) zeros.push_back(FrequenciesAt(r, x).front());
    return zeros;
}

}  // namespace

DesignOutcome DesignFilter(const DesignRequest& request, std::string_view command_line) {
    int order = request.order.value_or(0);
    if (!request.order) {
        // Without an order the request must carry both stopband and attenuation.
        assert(request.stopband && request.attenuation);
        // The magnitude, since x is negative below the centre for a band-pass and above it for a
        // band-stop.
        const long double x = std::fabs(NormalisedFrequency(request, *request.stopband));
        const auto smallest = SmallestOrderReaching(request, x, *request.attenuation);
        if (!smallest) {
            const int highest = OrderRangeOf(request.family).highest;
            // The refusal reports the highest order's depth, computed exactly as the search does.
            const double reached = request.family == FilterFamily::kElliptic
                                       ? static_cast<double>(EllipticStopbandDb(highest, request.ripple, 1.0L / x))
                                       : static_cast<double>(ResponseOf(request, highest).AttenuationDb(x));
            return DesignRefusal{design_refused::AttenuationOutOfReach{highest, reached}};
        }
        order = *smallest;
    }
    const Terminations ends = TerminationsFor(request, order);
    if (ends.refusal) return *ends.refusal;

    // The prototype is normalised to a 1 ohm source, so only the ratio reaches synthesis.
    const long double load_ratio = static_cast<long double>(ends.load) / request.source;
    const Prototype prototype = PrototypeOf(request, order, load_ratio);
    const LowpassResponse response = ResponseOf(request, order);
    const std::vector<CircuitElement> sections = LadderSections(request, prototype, ends.load);
    const ExampleWaveform wave = ExampleWaveformFor(request);
    const WriteResult body = WriteCircuitText(SettingsFor(request, ends.load, wave), sections, wave.samples);
    // Writing is only asserted to succeed.
    assert(body.ok());

    // The proof is given the prototype's maximum gain and the zeros in Hz to check against.
    const ProofTarget target{&request, &response, prototype.max_gain, TransmissionZeros(request, prototype)};
    const ProofResult proof = ProveDesign(body.text(), target);
    if (!proof.passed) return DesignRefusal{design_refused::ProofFailed{proof}};

    DesignedFilter designed;
    designed.order = order;
    designed.load = ends.load;
    // Prototype values are stored as doubles.
    for (const long double g : prototype.g) designed.g.push_back(static_cast<double>(g));
    for (const long double c : prototype.companion) designed.companion.push_back(static_cast<double>(c));
    for (const long double z : prototype.zeros) designed.zeros.push_back(static_cast<double>(z));
    designed.proof = proof;
    const FileFacts facts{&request, command_line, order, ends.load, &response, &designed};
    // CommentLines reads g, companion, zeros and proof from designed, so text is set only after
    // they are filled.
    designed.text = CommentLines(facts) + body.text();
    return designed;
}

}  // namespace vesk
