#pragma once

namespace vesk {

// The element type codes of the circuit file; anything outside 1..8 is refused
// (section_kinds.h describes each kind).
enum ElementType : int {
    ShuntResistor = 1,     // C = 1/R
    SeriesResistor = 2,    // B = R
    ShuntCapacitor = 3,    // C = j*w*C1
    SeriesInductor = 4,    // B = j*w*L1
    SeriesParallelLC = 5,  // parallel L-C tank in the series arm
    ShuntSeriesLC = 6,     // series L-C branch in the shunt arm
    ShuntInductor = 7,     // C = -j/(w*L1)
    SeriesCapacitor = 8,   // B = -j/(w*C1)
};

}  // namespace vesk
