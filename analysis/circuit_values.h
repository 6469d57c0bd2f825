// The one conversion from the circuit file's record to the values the
// analyses take: the ladder, the input waveform, the graphs' settings and
// the sweep's ends that the file gives. Only the rows and samples the
// counts cover are taken.
#pragma once

#include "analysis/frequency_sweep.h"
#include "circuit/circuit_description.h"
#include "network/ladder_model.h"
#include "network/waveform.h"

namespace vesk {

// What the graphs take from the file besides the ladder and the waveform.
struct PlotSettings {
    double Y_max = 0.0;       // dB, vertical full scale of the level graph
    double Y_memori = 0.0;    // dB, step between its vertical scale marks
    double gain_hosei = 0.0;  // dB, gain correction of the level and the waveform response

    friend bool operator==(const PlotSettings&, const PlotSettings&) = default;
};

struct CircuitValues {
    Ladder ladder;      // the element rows, their type codes as read (FindTypeError checks them)
    Waveform waveform;  // the samples and the sampling period
    PlotSettings plot;
    SweepEnds file_sweep;  // f_min and f_max

    friend bool operator==(const CircuitValues&, const CircuitValues&) = default;
};

// How the file's annotations become the sections' losses and tolerances.
struct PartOptions {
    bool ideal = false;  // every annotation ignored: lossless, exact parts
    Loss inductor;       // of an L1 whose line gives no Q
    Loss capacitor;      // of a C1 whose line gives no Q

    friend bool operator==(const PartOptions&, const PartOptions&) = default;
};

// A section with the row's type code, which may be invalid, its values, and
// the losses and tolerances its lines give (or `parts` for a Q not given).
Section SectionOf(const CircuitElement& row, const PartOptions& parts = {});

// Rows 0 to element_count - 1 and samples 0 to sample_count - 1; a count
// below 0 takes none.
CircuitValues CircuitValuesOf(const CircuitDescription& record, const PartOptions& parts = {});

}  // namespace vesk
