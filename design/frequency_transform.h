// From the normalised low-pass prototype to the ladder asked for: the
// frequency variable of each kind, and the sections that realise each
// prototype element at the real frequencies and resistances.
#pragma once

#include <vector>

#include "circuit/circuit_description.h"
#include "design/design_request.h"
#include "design/prototype.h"

namespace vesk {

// The prototype's frequency x at f Hz: f/fc for a low-pass, fc/f for a
// high-pass, (f^2 - f0^2)/(f B) for a band-pass and its reciprocal for a
// band-stop. Its magnitude is what the response depends on.
long double NormalisedFrequency(const DesignRequest& request, long double f);

// The frequencies in Hz where x is the given value, above 0 Hz: one for the
// low- and high-pass, the two mirrored about the centre for the band kinds.
std::vector<double> FrequenciesAt(const DesignRequest& request, long double x);

// The ladder: the source's series resistor, the transformed branches of the
// prototype in order, the load's shunt resistor (ohms). Element values use
// the exact 2 pi.
std::vector<CircuitElement> LadderSections(const DesignRequest& request, const Prototype& prototype, double load);

// The passband edges f1 <= f2 in Hz (a low-pass: 0 and fc; a high-pass: fc
// and fc; band kinds: the two edges of the band).
struct BandEdges {
    double lower = 0.0;
    double upper = 0.0;
};
BandEdges EdgesOf(const DesignRequest& request);

}  // namespace vesk
