// The window's two commands without a file: analyse a record, then draw its
// graph on a recording canvas, as tests need them again and again.
#pragma once

#include <optional>

#include "circuit/circuit_description.h"
#include "circuit/refusal.h"
#include "network/transform_workspace.h"
#include "plot/picture.h"

namespace vesk::testing {

// The picture of a graph, or the refusal (and no picture).
struct AnalysedGraph {
    std::optional<Refusal> refusal;
    Picture picture;
};

// The frequency characteristic over the record's own sweep.
AnalysedGraph FrequencyGraph(const CircuitDescription& record);

// The waveform response; warnings are not part of the result.
AnalysedGraph WaveformGraph(const CircuitDescription& record, TransformWorkspace& workspace);
AnalysedGraph WaveformGraph(const CircuitDescription& record);

}  // namespace vesk::testing
