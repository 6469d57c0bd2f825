// What the application keeps between commands: the record of the last circuit
// file read and the transform buffers of the waveform response. The window's
// owner creates one on the heap (the record alone is close to a megabyte) and
// hands it to the main dialog by reference.
#pragma once

#include "circuit/circuit_description.h"
#include "network/transform_workspace.h"

namespace vesk {

struct AnalysisState {
    CircuitDescription record;
    TransformWorkspace workspace;
};

}  // namespace vesk
