// The value a limit line reads at one frequency, from the ladder's chain
// matrix and its derivative: the level as the frequency characteristic gives
// it, the group delay, the return loss and the VSWR at the ports.
#pragma once

#include "analysis/ports.h"
#include "circuit/limit_lines.h"
#include "network/ladder_chain.h"

namespace vesk {

// What the values depend on besides the ladder.
struct ResponseSetting {
    double gain_hosei = 0.0;  // dB, as the level graph takes it
    Ports ports;
};

// The quantity a line's worst value is taken of at each frequency: the
// level for ripple, the group delay for delay_variation, else its own.
LimitQuantity PointQuantity(LimitQuantity quantity);

// True for ripple and delay_variation, whose value is max - min over the band.
bool IsSpread(LimitQuantity quantity);

// The point quantity of `quantity` at one frequency: dB for the level
// (LevelDb) and the return loss (-20*log10|S11|), seconds for the delay,
// (1 + |S11|) / (1 - |S11|) for the VSWR. NaN where it has no value.
double PointValue(LimitQuantity quantity, const ChainWithDerivative& chain, const ResponseSetting& setting);

}  // namespace vesk
