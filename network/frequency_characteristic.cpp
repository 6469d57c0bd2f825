/*
 * Maps a sweep step to its frequency, and a frequency to the ladder's level in decibels.
 */
#include "network/frequency_characteristic.h"

#include <cmath>

#include "network/ladder.h"

namespace vesk {

double SweepFrequency(const CircuitDescription& record, int step) {
    // With f_min 100 and f_max 1100, each step is 1 Hz, so step 500 gives 600.
    return ((record.f_max - record.f_min) / 1000.0) * static_cast<double>(step) + record.f_min;
}

double LevelDb(const CircuitDescription& record, double f) {
    const Complex a = ComputeLadderA(record, f);
    return 20.0 * std::log10(std::sqrt(a.im * a.im + a.re * a.re)) - record.gain_hosei;
}

}  // namespace vesk
