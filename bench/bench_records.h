// The largest records the benchmarks work on.
#pragma once

#include <memory>

#include "circuit/circuit_description.h"

namespace vesk {

// A ladder of MAX_ELEMENTS sections cycling through every type.
inline std::unique_ptr<CircuitDescription> LongLadder() {
    auto record = std::make_unique<CircuitDescription>();
    record->f_min = 10.0;
    record->f_max = 20000.0;
    record->Y_max = 60.0;
    record->Y_memori = 10.0;
    for (int i = 0; i < MAX_ELEMENTS; ++i) {
        record->elements[static_cast<std::size_t>(i)] = {i % 8 + 1, 50.0, 1e-3, 1e-6};
    }
    record->element_count = MAX_ELEMENTS;
    return record;
}

// MAX_SAMPLES samples of a square wave through an L-C low-pass.
inline std::unique_ptr<CircuitDescription> LongWaveform() {
    auto record = std::make_unique<CircuitDescription>();
    record->sampling_period = 1.0;
    record->elements[0] = {4, 0.0, 1e-3, 0.0};
    record->elements[1] = {3, 0.0, 0.0, 1e-6};
    record->element_count = 2;
    for (int n = 0; n < MAX_SAMPLES; ++n) record->samples[static_cast<std::size_t>(n)] = n % 50 < 25 ? 0.75 : -0.75;
    record->sample_count = MAX_SAMPLES;
    return record;
}

}  // namespace vesk
