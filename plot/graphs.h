// The two graphs. Each checks what it needs first and, when it refuses,
// draws nothing and returns the message; an empty result means drawn.
#pragma once

#include <string>

#include "circuit/circuit_description.h"
#include "network/transform_workspace.h"
#include "plot/canvas.h"

namespace vesk {

// Size of the layout both graphs are drawn in, in pixels.
inline constexpr int kPictureWidth = 1100;
inline constexpr int kPictureHeight = 830;

std::string DrawFrequencyCharacteristic(const CircuitDescription& record, Canvas& canvas);

// Requires the waveform command's checks to have passed.
std::string DrawWaveformResponse(const CircuitDescription& record, TransformWorkspace& workspace,
                                 Canvas& canvas);

}  // namespace vesk
