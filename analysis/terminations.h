// The ladder between its own end resistors: the file's first section (a
// series R) as the source's resistance and its last (a shunt R) as the load,
// for S-parameters referenced to them.
#pragma once

#include <optional>

#include "analysis/frequency_analysis.h"
#include "circuit/refusal.h"
#include "network/ladder_model.h"

namespace vesk {

// refused::NoTerminations unless the first section is a series resistor and
// the last a shunt resistor (two sections at least).
std::optional<Refusal> TerminationsProblem(const Ladder& ladder);

// The sections between the two ends.
Ladder InnerLadder(const Ladder& ladder);

// Ports at the ends' resistances: the first section's R at the source, the
// last section's R at the load.
Ports EndPorts(const Ladder& ladder);

// Replaces the chains, the input impedances and the ports of an analysis
// of the whole ladder (with the chain) by those of the network between its
// ends: the inner chain matrices, the input impedance with the load
// connected (what the source sees), ports at the source's and the load's
// resistance. The levels, phases and delays stay those of the whole ladder.
void UseNetworkBetweenTerminations(const Ladder& ladder, FrequencyAnalysis& analysis);

}  // namespace vesk
