// The record of the last circuit file read: settings, ladder sections and the
// sampled input waveform. One instance lives as long as the application and is
// updated in place by every successful read.
#pragma once

#include <array>
#include <cstdint>

#include "circuit/annotation.h"

namespace vesk {

inline constexpr int MAX_ELEMENTS = 1000;
inline constexpr int MAX_SAMPLES = 100000;

// One ladder section. Which of R, L1 and C1 it uses depends on `type`.
struct CircuitElement {
    int type = 0;     // element type code, 1 to 8 when valid
    double R = 0.0;   // ohms
    double L1 = 0.0;  // henries
    double C1 = 0.0;  // farads
    // What the lines of R, L1 and C1 say after their values.
    Annotation R_note{};
    Annotation L1_note{};
    Annotation C1_note{};
    // Where the last read set the type: the block's type line, or its begin
    // line when it names none (the type is then the row's earlier one).
    std::int64_t type_line = 0;
};

struct CircuitDescription {
    double f_min = 0.0;            // Hz, left end of the frequency sweep
    double f_max = 0.0;            // Hz, right end of the frequency sweep
    double Y_max = 0.0;            // dB, vertical full scale of the frequency graph
    double Y_memori = 0.0;         // dB, step between the vertical scale marks
    double gain_hosei = 0.0;       // dB, gain correction
    double sampling_period = 0.0;  // microseconds between two samples

    std::array<CircuitElement, MAX_ELEMENTS> elements{};
    int element_count = 0;

    std::array<double, MAX_SAMPLES> samples{};
    int sample_count = 0;
};

}  // namespace vesk
