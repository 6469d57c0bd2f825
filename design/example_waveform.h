// A waveform that shows a designed filter at work, for the file's sample
// block: a square wave well inside the passband of a low-pass (its edges
// rounded, its harmonics taken away) or a high-pass (its edges passed, its
// flat tops drooping), a tone burst at the centre of a band-pass (passed,
// its envelope smoothed) or a band-stop (taken away).
#pragma once

#include <vector>

#include "design/design_request.h"

namespace vesk {

struct ExampleWaveform {
    std::vector<double> samples;     // an even count, at least 256
    double sampling_period_us = 0.0;
};

ExampleWaveform ExampleWaveformFor(const DesignRequest& request);

}  // namespace vesk
