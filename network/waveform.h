// The sampled input waveform as a value.
#pragma once

#include <vector>

namespace vesk {

struct Waveform {
    std::vector<double> samples;
    double sampling_period_us = 0.0;  // microseconds between two samples

    friend bool operator==(const Waveform&, const Waveform&) = default;
};

}  // namespace vesk
