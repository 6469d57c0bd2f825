// The value a limit line reads at one frequency, from the ladder's chain
// matrix and its derivative: the level as the frequency characteristic gives
// it, the group delay, the return loss and the VSWR at the ports.
#pragma once

#include <optional>

#include "analysis/ports.h"
#include "circuit/limit_lines.h"
#include "network/ladder_chain.h"

namespace vesk {

// What the values depend on besides the ladder.
struct ResponseSetting {
    double gain_hosei = 0.0;  // dB, as the level graph takes it
    Ports ports;              // of the return loss and the VSWR
    // Instead of `ports`: the return loss and the VSWR are those of the
    // network between the ladder's end resistors, with the ports at their
    // resistances, as freq --terminations gives them. The ladder must have
    // such ends (TerminationsProblem).
    bool ports_at_ends = false;
};

// The quantity a line's worst value is taken of at each frequency: the
// level for ripple, the group delay for delay_variation, else its own.
LimitQuantity PointQuantity(LimitQuantity quantity);

// True for ripple and delay_variation, whose value is max - min over the band.
bool IsSpread(LimitQuantity quantity);

// True for the quantities of the ports: the return loss and the VSWR.
bool ReadsPorts(LimitQuantity quantity);

// True when the quantity is read of the network between the ladder's end
// resistors (ResponseSetting::ports_at_ends).
bool ReadsBetweenEnds(LimitQuantity quantity, const ResponseSetting& setting);

// What point values are taken of: the ladder with the setting as they are,
// or, between the ends, the network between the ladder's end resistors with
// the setting's ports at their resistances.
class ReadNetwork {
public:
    ReadNetwork(const Ladder& ladder, const ResponseSetting& setting, bool between_ends);

    const Ladder& ladder() const { return between_ends_ ? *between_ends_ : whole_; }
    const ResponseSetting& setting() const { return setting_; }

private:
    const Ladder& whole_;
    std::optional<Ladder> between_ends_;
    ResponseSetting setting_;
};

// The point quantity of `quantity` at one frequency, from the chain of the
// network it is read of (ReadNetwork): dB for the level
// (LevelDb) and the return loss (-20*log10|S11|), seconds for the delay,
// (1 + |S11|) / (1 - |S11|) for the VSWR. NaN where it has no value.
double PointValue(LimitQuantity quantity, const ChainWithDerivative& chain, const ResponseSetting& setting);

// PointValue of `network`'s chain at frequency f, where at a limit point of
// the network (0 Hz, an ideal open or short, a tank or branch at resonance)
// the delay and the ports' quantities are their limits there, as the
// frequency columns give them; the level keeps its described value.
double PointValueAt(LimitQuantity quantity, const Ladder& network, double f, const ChainWithDerivative& chain,
                    const ResponseSetting& setting);

// True where PointValueAt may differ from PointValue: at 0 Hz, or where the
// chain or the value is not finite.
bool MayNeedLimit(double f, const ChainMatrix& chain, double value);

}  // namespace vesk
