#include "design/example_waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk {
namespace {

// Square-wave periods shown, and samples per period.
constexpr int kSquarePeriods = 4;
constexpr int kSamplesPerPeriod = 128;
// The square wave's frequency as a fraction of the passband edge.
constexpr double kSquareFraction = 0.1;
// Samples per cycle of the burst's tone, and the cycles of the band's
// response time 1/B the record spans.
constexpr int kSamplesPerCycle = 16;
constexpr double kResponseTimes = 8.0;
constexpr int kFewestSamples = 512;
constexpr int kMostSamples = 65536;

ExampleWaveform SquareWave(double edge_hz) {
    ExampleWaveform wave;
    const int count = kSquarePeriods * kSamplesPerPeriod;
    wave.samples.resize(count);
    for (int i = 0; i < count; ++i) wave.samples[i] = (i % kSamplesPerPeriod) < kSamplesPerPeriod / 2 ? 1.0 : -1.0;
    wave.sampling_period_us = 1e6 / (kSquareFraction * edge_hz * kSamplesPerPeriod);
    return wave;
}

// A tone at the centre, on for the middle half of the record.
ExampleWaveform ToneBurst(double center_hz, double bandwidth_hz) {
    ExampleWaveform wave;
    const double wanted = kResponseTimes * kSamplesPerCycle * center_hz / bandwidth_hz;
    int count = static_cast<int>(std::clamp(std::ceil(wanted), double{kFewestSamples}, double{kMostSamples}));
    count += count % 2;
    wave.samples.assign(count, 0.0);
    for (int i = count / 4; i < count - count / 4; ++i) {
        wave.samples[i] = std::sin(2.0 * std::numbers::pi * i / kSamplesPerCycle);
    }
    wave.sampling_period_us = 1e6 / (center_hz * kSamplesPerCycle);
    return wave;
}

}  // namespace

ExampleWaveform ExampleWaveformFor(const DesignRequest& request) {
    switch (request.kind) {
        case FilterKind::kLowpass:
        case FilterKind::kHighpass:
            return SquareWave(request.cutoff);
        case FilterKind::kBandpass:
        case FilterKind::kBandstop:
            return ToneBurst(request.center, request.bandwidth);
    }
    return {};
}

}  // namespace vesk
