// The ladder's output waveform for the record's input waveform.
#pragma once

#include "circuit/circuit_description.h"
#include "network/transform_workspace.h"

namespace vesk {

// How the two transforms are evaluated: by the chirp-z transform (the
// program's choice), or by the direct sums it is checked against.
enum class TransformMethod { ChirpZ, DirectSum };

// Forward transform, division of lines 0..N/2 by the ladder's A with the gain
// correction, conjugate mirror, inverse transform. The result is the real part
// of workspace.response()[0..N-1]. A line where A is infinite becomes zero.
// Requires 1 <= sample_count <= MAX_SAMPLES, sampling_period != 0 and valid
// element types (the waveform analysis checks them).
void ComputeWaveformResponse(const CircuitDescription& record, TransformWorkspace& workspace,
                             TransformMethod method = TransformMethod::ChirpZ);

}  // namespace vesk
