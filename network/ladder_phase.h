// The ladder's continuous phase: what the follower (phase_follow.h) is told
// of a ladder, and the phase of a swept ladder.
#pragma once

#include <span>
#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_model.h"
#include "network/phase_follow.h"

namespace vesk {

// The order of A toward 0 Hz, from the leading term of each section's
// impedance or admittance there (R; s*L1 or s*C1, which the tank and the
// branch also start with; 1/(s*L1) or 1/(s*C1)) carried through the
// chain's first row. For real s > 0 every such term of a ladder of positive
// values is positive, so no two terms cancel. The resonances of the tanks
// and branches are the candidate poles. The ladder must have passed
// FindTypeError.
PhaseLandmarks LadderPhaseLandmarks(const Ladder& ladder);

// The continuous phase in degrees at each frequency, chains[i] being
// ComputeLadderChain(ladder, frequencies[i]) (FollowPhaseDegrees).
std::vector<double> LadderPhaseDegrees(const Ladder& ladder, std::span<const double> frequencies,
                                       std::span<const ChainWithDerivative> chains);

}  // namespace vesk
