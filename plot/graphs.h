// The two graphs. Each checks what it needs first and, when it refuses,
// draws nothing and returns the message; an empty result means drawn.
#pragma once

#include <string>

#include "circuit/circuit_description.h"
#include "network/transform_workspace.h"
#include "plot/canvas.h"
#include "plot/layout.h"

namespace vesk {

// Refuses a bad element type, and vertical axis settings with which the grid
// would not end: Y_max and Y_memori must be finite, non-zero, of the same
// sign, with Y_max / Y_memori at most 1000.
std::string DrawFrequencyCharacteristic(const CircuitDescription& record, Canvas& canvas);

// Requires the waveform command's checks to have passed; refuses a bad
// element type (and a count or period those checks refuse).
std::string DrawWaveformResponse(const CircuitDescription& record, TransformWorkspace& workspace,
                                 Canvas& canvas);

}  // namespace vesk
