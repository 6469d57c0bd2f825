// The two transforms of the waveform response at FFT speed: the direct sums
// of direct_dft.h rewritten as a chirp-z (Bluestein) convolution, evaluated
// with FFTW at a padded length.
//
// With w = TwoPi / N (the same double the direct sums use) and
// phi(m) = w*m*m/2, Bluestein's identity n*k = (n*n + k*k - (k-n)*(k-n))/2 turns
//   X[k] = sum_n x[n] e^(-j*w*n*k)
// into e^(-j*phi(k)) * sum_n (x[n] e^(-j*phi(n))) e^(j*phi(k-n)), a linear
// convolution with the chirp e^(j*phi(m)). The angles are those of TwoPi,
// which is not 2*pi, so no angle is ever reduced as if a turn were TwoPi; the
// results then agree with the direct sums within their own rounding noise
// (the tests hold every component to 8*N*eps*sum|x[n]|, and the inverse to
// 8*N*eps*sum|X[q]|/N).
#pragma once

#include <memory>
#include <span>

#include "circuit/circuit_description.h"
#include "network/complex.h"
#include "network/transform_workspace.h"

namespace vesk {

// The phase phi(m) = w*m*m/2 reduced by whole turns of 2*pi to within a few
// radians of zero, with w = TwoPi / n. It is exact to a few units in the last
// place of the reduced value, although phi(m) itself reaches 3e5 radians.
double ChirpPhase(int n, int m);

// Smallest length >= 2n - 1 whose prime factors are 2, 3, 5 and 7 only.
int ChirpZPaddedLength(int n);

// A chirp-z evaluation of both transforms for one length N. Building it
// computes the chirp and the transformed convolution kernel; running it only
// reuses them (and its scratch array, so a plan serves one call at a time).
// The forward transform has no scale factor; the inverse one divides by N.
class ChirpZPlan {
public:
    explicit ChirpZPlan(int n);  // 1 <= n <= MAX_SAMPLES
    ~ChirpZPlan();
    ChirpZPlan(const ChirpZPlan&) = delete;
    ChirpZPlan& operator=(const ChirpZPlan&) = delete;

    int size() const { return n_; }

    // spectrum[k] = sum over n of x[n] e^(-j*w*n*k) for k < N; x.size() == N,
    // spectrum.size() >= N. Entries from N on are not touched.
    void Forward(std::span<const double> x, std::span<Complex> spectrum);
    // waveform[m] = (sum over q of X[q] e^(j*w*q*m)) / N for m < N; X.size() == N,
    // waveform.size() >= N. Entries from N on are not touched.
    void Inverse(std::span<const Complex> X, std::span<Complex> waveform);

private:
    struct Arrays;  // chirp, kernel, scratch and the FFTW plans at the padded length

    void LoadChirped(std::size_t i, Complex value);  // scratch[i] = value * conj(chirp[i])
    void Convolve();                                 // scratch = scratch (*) chirp, cyclically
    Complex Dechirped(std::size_t i) const;          // conj(chirp[i]) * scratch[i]

    int n_;
    std::unique_ptr<Arrays> arrays_;
};

// The same operations as DirectForwardDft and DirectInverseDft of direct_dft.h (the whole
// output array cleared first; nothing but the clearing when N < 1), through
// the workspace's plan for N = sample_count.
void ChirpZForwardDft(const CircuitDescription& record, TransformWorkspace& workspace);
void ChirpZInverseDft(const CircuitDescription& record, TransformWorkspace& workspace);

}  // namespace vesk
