// The continuous phase of 1/A, followed up the frequency axis from 0 Hz with
// the exact group delay, so that the phase at a frequency is the same in
// every sweep that holds it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "network/complex.h"

namespace vesk {

// A and its derivative dA/dw (w = f*TwoPi) at one frequency.
struct ASample {
    Complex a;
    Complex da;
};

// A and dA/dw at any frequency in hertz.
using AProbe = std::function<ASample(double f)>;

// What is known of the two-port before it is followed.
struct PhaseLandmarks {
    // Toward 0 Hz A behaves as c * s^-dc_order (s = j*w): the phase there is
    // dc_order * 90 degrees, and 180 more where c < 0.
    int dc_order = 0;
    bool dc_negative = false;
    // Frequencies (Hz) where A may be infinite on the axis: lossless parts
    // that resonate there. How much A grows near each tells the order of its
    // pole, and the phase rises by 180 degrees per order across it. Empty
    // where every part has losses.
    std::vector<double> pole_candidates;
};

// The phase of 1/A in degrees at each frequency: -arg A of samples[i] (as
// PhaseRadians gives it) plus the whole turns that the phase has taken on
// its way up from its 0 Hz limit. The way up is chosen by the two-port
// alone: from a frequency low enough for the phase to be its limit, through
// every span between powers of 16 Hz, each split until the delay at its
// ends and middle predicts the phase and the level it meets there. Where A
// is infinite the phase rises by 180 degrees per order of the pole, where
// it is zero on the axis (a half-turn that the delay does not explain) it
// falls by 180 per order: the limits of the same two-port with a vanishing
// loss. At such a frequency itself the phase is the midpoint of its two
// sides; at 0 Hz it is the limit. A negative frequency has the opposite
// phase of its positive one. NaN where A has no phase (zero, infinite or
// NaN) other than at a pole or zero, and at a frequency that is not finite.
// A stretch where A is not finite (its values overflow) cannot be followed
// through: beyond it the phase takes the branch nearest the last one known,
// and where A is finite at no frequency low enough to start from, the
// phase is the principal value.
std::vector<double> FollowPhaseDegrees(const AProbe& probe, const PhaseLandmarks& landmarks,
                                       std::span<const double> frequencies, std::span<const ASample> samples);

}  // namespace vesk
