// The circuit file's rows of a circuit's sections, for vesk.Circuit.write:
// each section's values and the Q, at and tol annotations that state its
// losses and tolerances, so that a read of the file gives the section back.
#pragma once

#include <vector>

#include "circuit/circuit_description.h"
#include "network/ladder_model.h"
#include "python/circuit_object.h"

namespace vesk::python {

// One row per section of `ladder`, the values of `circuit`. A lossless part
// at every frequency gets no Q, unless the file's line gave Q inf (which
// keeps a default Q off it). Raises vesk.RefusedError for a loss or a
// tolerance that no annotation states: a Q not above 0, an at frequency
// neither 0 nor finite above 0, a tolerance neither 0, -1 nor between 0 and
// 1. Warns (vesk.VeskWarning) of a tolerance that no percentage gives
// exactly, which is written as the nearest.
std::vector<CircuitElement> ElementRowsOf(const CircuitObject& circuit, const Ladder& ladder);

}  // namespace vesk::python
