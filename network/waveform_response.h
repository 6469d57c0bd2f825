// The ladder's output waveform for the record's input waveform.
#pragma once

#include <optional>
#include <string>

#include "circuit/circuit_description.h"
#include "network/ladder.h"
#include "network/transform_workspace.h"

namespace vesk {

// The checks the waveform command makes before it computes anything, in this
// order: an odd sample count is warned about and the command goes on; then a
// zero count, and then a zero sampling period, refuse the command.
struct WaveformDataCheck {
    bool odd_count = false;  // show messages::kOddSampleCount, then go on
    std::string refusal;     // empty, or the message that ends the command
};
WaveformDataCheck CheckWaveformData(const CircuitDescription& record);

// How the two transforms are evaluated: by the chirp-z transform (the
// program's choice), or by the direct sums it is checked against.
enum class TransformMethod { ChirpZ, DirectSum };

// Forward transform, division of lines 0..N/2 by the ladder's A with the gain
// correction, conjugate mirror, inverse transform. The result is the real part
// of workspace.response()[0..N-1]. Requires 1 <= sample_count <= MAX_SAMPLES
// and sampling_period != 0. A bad element type is returned and nothing is
// computed.
std::optional<TypeError> ComputeWaveformResponse(const CircuitDescription& record,
                                                 TransformWorkspace& workspace,
                                                 TransformMethod method = TransformMethod::ChirpZ);

}  // namespace vesk
