/*
 * Proves a designed file by reading its text back with the circuit reader, sweeping the resulting
 * circuit with the frequency analysis, and comparing each point's measured gain in dB with the
 * target response's expected gain. A text the reader or analysis refuses sets unreadable and
 * stops. Every point is checked; the first failing one fixes at_hz, while the largest deviation
 * keeps being tracked.
 */
#include "design/design_proof.h"

#include <cmath>
#include <memory>

#include "analysis/circuit_values.h"
#include "analysis/frequency_analysis.h"
#include "circuit/circuit_reader.h"
#include "design/frequency_transform.h"

namespace vesk {
namespace {

// The window is relative: a zero at 1000 Hz covers 999.999 to 1000.001 Hz.
bool NearZero(double f, const std::vector<double>& zeros) {
    for (const double z : zeros) {
        if (std::fabs(f - z) <= 1e-6 * z) return true;
    }
    return false;
}

// 10*log10 of a positive value in extended precision.
long double Db(long double power) { return 10.0L * std::log10(power); }

}  // namespace

ProofResult ProveDesign(std::string_view file_text, const ProofTarget& target) {
    ProofResult result;
    const auto record = std::make_unique<CircuitDescription>();
    if (!ReadCircuitText(file_text, *record).ok()) {
        result.unreadable = true;
        return result;
    }
    const CircuitValues circuit = CircuitValuesOf(*record);
    const BandEdges edges = EdgesOf(*target.request);
    // When the lower edge is not positive, the sweep starts at a hundredth of the upper edge
    // instead.
    const double lowest = (edges.lower > 0.0 ? edges.lower : edges.upper) / 100.0;
    FrequencyRequest request;
    request.sweep = {.from = lowest, .to = edges.upper * 100.0, .points = kProofPoints, .scale = SweepScale::kLogarithmic};
    const auto analysis = AnalyseFrequency(circuit, request);
    if (analysis.refused()) {
        result.unreadable = true;
        return result;
    }
    const FrequencyAnalysis& values = analysis.value();
    const std::vector<Section>& sections = circuit.ladder.sections;
    const long double source = sections.front().R;
    const long double load = sections.back().R;
    // With the front section's R as source and the back's as load, 50 ohms at both ends give 10
    // log10(4), about 6.02 dB.
    const long double available_db = Db(4.0L * source / load);
    const long double max_gain_db = Db(target.max_gain);
    // A relative error of 1e-5 in |A| in decibels: 20 log10(1.00001), about 8.7e-5 dB.
    const long double deep_tolerance_db = 20.0L * std::log10(1.0L + kProofRelativeA);

    result.passed = true;
    result.points = static_cast<int>(values.frequencies.size());
    // The first point that breaks the proof names it.
    const auto hold = [&result](bool holds, double f) {
        if (!holds && result.passed) {
            result.passed = false;
            result.at_hz = f;
        }
    };
    for (std::size_t i = 0; i < values.frequencies.size(); ++i) {
        const double f = values.frequencies[i];
        const long double a_db = static_cast<long double>(values.levels[i]) + circuit.plot.gain_hosei;
        const long double measured_db = available_db - a_db;
        const double x = NormalisedFrequency(*target.request, f);
        // The prototype's zeros at infinity: a band-stop's centre falls on x = inf.
        if (std::isinf(x)) {
            hold(-measured_db > kProofDeepDb, f);
            continue;
        }
        const long double depth_db = target.response->AttenuationDb(x) - max_gain_db;
        // At or beside a transmission zero the rounding of the element values
        // moves the notch: both need only be deep there.
        if (NearZero(f, target.zero_frequencies) || std::isinf(measured_db)) {
            hold(depth_db > kProofDeepDb && -measured_db > kProofDeepDb, f);
            continue;
        }
        // Measured gain and the expected gain, -depth_db, should cancel: a depth of 3 dB and a
        // measurement of -3 dB give 0.
        const long double deviation = std::fabs(measured_db + depth_db);
        // Points more than 100 dB deep get the looser |A|-based tolerance.
        const long double tolerance = depth_db <= kProofDeepDb ? kProofToleranceDb : deep_tolerance_db;
        hold(deviation <= tolerance, f);
        // The largest deviation is still tracked after a failure, but at_hz then stays at the
        // first failing frequency.
        if (!(deviation <= result.largest_deviation_db)) {
            result.largest_deviation_db = static_cast<double>(deviation);
            if (result.passed) result.at_hz = f;
        }
    }
    return result;
}

}  // namespace vesk
