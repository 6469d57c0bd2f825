// The ladder's output waveform for an input waveform.
#pragma once

#include "network/ladder_model.h"
#include "network/transform_workspace.h"
#include "network/waveform.h"

namespace vesk {

// How the two transforms are evaluated: by the chirp-z transform (the
// program's choice), or by the direct sums it is checked against.
enum class TransformMethod { ChirpZ, DirectSum };

// Forward transform, division of lines 0..N/2 by the ladder's A with the gain
// correction gain_hosei (dB), conjugate mirror, inverse transform. The result
// is the real part of workspace.response()[0..N-1]. A line where A is
// infinite becomes zero. Requires 1 <= N <= MAX_SAMPLES samples, a sampling
// period other than 0 and valid section kinds (the waveform analysis checks
// them).
void ComputeWaveformResponse(const Ladder& ladder, const Waveform& input, double gain_hosei,
                             TransformWorkspace& workspace, TransformMethod method = TransformMethod::ChirpZ);

}  // namespace vesk
