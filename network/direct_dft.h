// The two discrete Fourier transforms of the waveform response as direct sums,
// term by term: N*N cosine and sine evaluations each. They are the reference
// the fast transforms are measured against.
//
// Both use the angle step w = TwoPi / N with the program's TwoPi, and never
// reduce an angle to one period. The forward sum groups its angle as
// n * (k * w), the inverse as (q * w) * m; the inverse carries the 1/N, as a
// true division by N.
#pragma once

#include <span>

#include "network/complex.h"
#include "network/transform_workspace.h"

namespace vesk {

// Line k of the spectrum of x: sum over n of x[n] * (cos(theta) - j*sin(theta))
// with theta = n * (k * (TwoPi / N)), N = x.size() >= 1, accumulated in index order.
Complex DirectForwardLine(std::span<const double> x, int k);

// Sample m of the waveform of X: sum over q of X[q] * (cos(theta) + j*sin(theta))
// with theta = (q * (TwoPi / N)) * m, N = X.size() >= 1, both parts then divided by N.
Complex DirectInverseSample(std::span<const Complex> X, int m);

// Clears all of workspace.spectrum(), then writes lines 0 to N-1 of the
// spectrum of x, N = x.size() (none when x is empty).
void DirectForwardDft(std::span<const double> x, TransformWorkspace& workspace);

// Clears all of workspace.response(), then writes samples 0 to N-1 of the
// waveform of spectrum lines 0 to N-1, N = count (none when it is 0).
void DirectInverseDft(std::size_t count, TransformWorkspace& workspace);

}  // namespace vesk
