// The band a file's toleranced parts sweep the response through: the least
// and the greatest value at each sweep point over Monte Carlo runs, the
// values drawn as the yield command draws them (uniformly, from seed 1).
#pragma once

#include <optional>
#include <stop_token>

#include "analysis/circuit_values.h"
#include "analysis/frequency_analysis.h"
#include "analysis/quantity_table.h"
#include "plot/backdrop.h"

namespace vesk {

inline constexpr int kYieldBandRuns = 200;

// Nothing when the ladder has no toleranced value, a run is refused, or
// `stop` was requested; `request` is the nominal analysis's.
std::optional<ValueBand> YieldBand(const CircuitValues& circuit, const FrequencyRequest& request,
                                   const QuantityReading& reading, int runs, const std::stop_token& stop);

}  // namespace vesk
