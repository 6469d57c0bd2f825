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

#include <cstddef>
#include <memory>
#include <span>

#include "network/complex.h"
#include "network/huge_page_block.h"
#include "network/transform_workspace.h"

namespace vesk {

// The phase phi(m) = w*m*m/2 reduced by whole turns of 2*pi to within a few
// radians of zero, with w = TwoPi / n. It is exact to a few units in the last
// place of the reduced value, although phi(m) itself reaches 3e5 radians.
double ChirpPhase(int n, int m);

// Smallest length >= 2n - 1 whose prime factors are 2, 3, 5 and 7 only.
int ChirpZPaddedLength(int n);

// The array a chirp-z transform convolves in, owned by the caller so that a
// plan stays unchanged while it runs: one scratch per thread lets threads
// share nothing but immutable plans. It grows to the largest padded length
// it has served.
class ChirpZScratch {
public:
    ChirpZScratch() = default;
    ChirpZScratch(const ChirpZScratch&) = delete;
    ChirpZScratch& operator=(const ChirpZScratch&) = delete;

    // `length` entries, aligned as the plans' own arrays (a cache line at
    // least), their contents unspecified.
    std::span<Complex> Entries(std::size_t length);

private:
    std::unique_ptr<HugePageBlock> memory_;
    std::span<Complex> entries_;  // all of memory_
};

// A chirp-z evaluation of both transforms for one length N. Building it
// computes the chirp and the transformed convolution kernel; running it only
// reads them, so one plan may serve several threads at once, each with its
// own scratch. The forward transform has no scale factor; the inverse one
// divides by N.
class ChirpZPlan {
public:
    explicit ChirpZPlan(int n);  // 1 <= n <= MAX_SAMPLES
    ~ChirpZPlan();
    ChirpZPlan(const ChirpZPlan&) = delete;
    ChirpZPlan& operator=(const ChirpZPlan&) = delete;

    int size() const { return n_; }

    // spectrum[k] = sum over n of x[n] e^(-j*w*n*k) for k < N; x.size() == N,
    // spectrum.size() >= N. Entries from N on are not touched.
    void Forward(std::span<const double> x, std::span<Complex> spectrum, ChirpZScratch& scratch) const;
    // waveform[m] = (sum over q of X[q] e^(j*w*q*m)) / N for m < N; X.size() == N,
    // waveform.size() >= N. Entries from N on are not touched.
    void Inverse(std::span<const Complex> X, std::span<Complex> waveform, ChirpZScratch& scratch) const;

private:
    struct Arrays;  // chirp, kernel and the FFTW plans at the padded length

    // scratch[i] = value * conj(chirp[i])
    void LoadChirped(std::span<Complex> scratch, std::size_t i, Complex value) const;
    // scratch = scratch (*) chirp, cyclically
    void Convolve(std::span<Complex> scratch) const;
    // conj(chirp[i]) * scratch[i]
    Complex Dechirped(std::span<const Complex> scratch, std::size_t i) const;

    int n_;
    std::unique_ptr<Arrays> arrays_;
};

// The same operations as DirectForwardDft and DirectInverseDft of direct_dft.h (the whole
// output array cleared first; nothing but the clearing when N is 0), through
// the workspace's plan for N = x.size() or `count`.
void ChirpZForwardDft(std::span<const double> x, TransformWorkspace& workspace);
void ChirpZInverseDft(std::size_t count, TransformWorkspace& workspace);

}  // namespace vesk
