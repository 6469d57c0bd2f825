// A continuous phase curve along a frequency sweep, guided by the group delay.
#pragma once

#include <span>
#include <vector>

namespace vesk {

// Unwraps the phases of a sweep into degrees. Inputs, one entry per point in
// sweep order (upward or downward): omega the angular frequency (rad/s),
// phase_radians -arg A as PhaseRadians gives it, delay the group delay in
// seconds. The first point's phase is put into (-180, 180]; each later point
// takes the branch (its phase plus a multiple of 360) nearest to the previous
// point's phase minus the turn the delays predict, the mean of the two
// delays times the step in omega, so that a phase turning by more than 180
// degrees between two points is still followed where the delay is smooth. A
// point without a phase (NaN: A zero or infinite) stays NaN, and the next
// point with a phase starts again in (-180, 180]. Where a delay is not finite
// but the phases are, the nearest branch to the previous phase is taken.
std::vector<double> UnwrapPhaseDegrees(std::span<const double> omega, std::span<const double> phase_radians,
                                       std::span<const double> delay);

}  // namespace vesk
