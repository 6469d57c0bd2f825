// Input waveforms for the transform tests: random data and coherent signals
// whose lines add up in phase, which is where angle errors show.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "network/two_pi.h"

namespace vesk::testing {

enum class Signal { Random, SquareWave, ToneNearTop, Constant };

inline std::string SignalName(Signal signal) {
    switch (signal) {
        case Signal::Random: return "random";
        case Signal::SquareWave: return "square wave";
        case Signal::ToneNearTop: return "tone near the top line";
        case Signal::Constant: return "constant";
    }
    return "?";
}

inline constexpr Signal kAllSignals[] = {Signal::Random, Signal::SquareWave, Signal::ToneNearTop,
                                         Signal::Constant};

// The line a tone near the top sits on, for n samples.
inline int ToneLine(int n) { return n > 2 ? n - 2 : 0; }

inline std::vector<double> MakeSignal(Signal signal, int n, unsigned seed = 1) {
    std::vector<double> x(static_cast<std::size_t>(n));
    std::mt19937_64 random(seed + static_cast<unsigned>(n));
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    const double step = static_cast<double>(ToneLine(n)) * (TwoPi / static_cast<double>(n));
    for (int i = 0; i < n; ++i) {
        double& value = x[static_cast<std::size_t>(i)];
        switch (signal) {
            case Signal::Random: value = uniform(random); break;
            case Signal::SquareWave: value = (i / 8) % 2 == 0 ? 0.75 : -0.75; break;
            case Signal::ToneNearTop: value = std::cos(static_cast<double>(i) * step); break;
            case Signal::Constant: value = 0.1; break;
        }
    }
    return x;
}

}  // namespace vesk::testing
