#include "network/chirp_z_transform.h"

#include <fftw3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "network/two_pi.h"
#include "network/huge_page_block.h"

namespace vesk {
namespace {

// 2*pi as the sum of two doubles, hi + lo, good to about 1e-32.
constexpr double kTwoPiHi = 0x1.921fb54442d18p+2;
constexpr double kTwoPiLo = 0x1.1a62633145c07p-52;

bool IsSevenSmooth(int value) {
    for (const int factor : {2, 3, 5, 7}) {
        while (value % factor == 0) value /= factor;
    }
    return value == 1;
}

// Offsets of the arrays in a plan's block are kept to whole cache lines, so
// that FFTW finds the kernel and the scratch array equally aligned.
std::size_t CacheLines(std::size_t bytes) { return (bytes + 63) / 64 * 64; }

fftw_complex* AsFftw(std::span<Complex> data) { return reinterpret_cast<fftw_complex*>(data.data()); }

}  // namespace

double ChirpPhase(int n, int m) {
    const double w = TwoPi / static_cast<double>(n);
    // m*m = q*2n + r with r in [-n, n), so w*m*m/2 = w*r/2 + q*(w*n). A turn
    // of w*n is TwoPi plus the rounding of w, and TwoPi falls short of 2*pi by
    // delta, so each of the q turns leaves (w*n - TwoPi) - delta behind. Both
    // small terms are formed without rounding error worth the name: the fused
    // w*n - TwoPi is exact, and delta comes from a double-double 2*pi.
    const std::int64_t square = static_cast<std::int64_t>(m) * m;
    const std::int64_t turn = 2 * static_cast<std::int64_t>(n);
    const std::int64_t q = (square + n) / turn;
    const std::int64_t r = square - q * turn;
    const double delta = (kTwoPiHi - TwoPi) + kTwoPiLo;
    const double drift = std::fma(w, static_cast<double>(n), -TwoPi) - delta;
    return (0.5 * w) * static_cast<double>(r) + static_cast<double>(q) * drift;
}

int ChirpZPaddedLength(int n) {
    int length = std::max(1, 2 * n - 1);
    while (!IsSevenSmooth(length)) ++length;
    return length;
}

struct ChirpZPlan::Arrays {
    Arrays(int n, int padded_length)
        : length(padded_length),
          memory(2 * CacheLines(sizeof(Complex) * static_cast<std::size_t>(padded_length)) +
                 sizeof(Complex) * static_cast<std::size_t>(n)) {
        const std::size_t stride = CacheLines(sizeof(Complex) * static_cast<std::size_t>(padded_length));
        const auto padded = static_cast<std::size_t>(padded_length);
        kernel = memory.Array<Complex>(0, padded);
        scratch = memory.Array<Complex>(stride, padded);
        chirp = memory.Array<Complex>(2 * stride, static_cast<std::size_t>(n));
        // FFTW's planner is not thread-safe; the program plans on one thread.
        forward = fftw_plan_dft_1d(padded_length, AsFftw(scratch), AsFftw(scratch), FFTW_FORWARD, FFTW_ESTIMATE);
        backward = fftw_plan_dft_1d(padded_length, AsFftw(scratch), AsFftw(scratch), FFTW_BACKWARD, FFTW_ESTIMATE);
    }
    ~Arrays() {
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
    }
    Arrays(const Arrays&) = delete;
    Arrays& operator=(const Arrays&) = delete;

    int length;
    HugePageBlock memory;  // kernel, scratch and chirp, each on a cache-line boundary
    std::span<Complex> kernel;   // transform of the chirp, divided by the length
    std::span<Complex> scratch;  // the sequence being convolved
    std::span<Complex> chirp;    // e^(j*phi(m)), m < N
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;
};

ChirpZPlan::ChirpZPlan(int n) : n_(n) {
    assert(n >= 1 && n <= MAX_SAMPLES);
    const int length = ChirpZPaddedLength(n);
    arrays_ = std::make_unique<Arrays>(n, length);
    const std::span<Complex> chirp = arrays_->chirp;
    for (int m = 0; m < n; ++m) {
        const double phase = ChirpPhase(n, m);
        chirp[static_cast<std::size_t>(m)] = {std::cos(phase), std::sin(phase)};
    }

    // The kernel holds chirp[|m|] at the cyclic index of m, -N < m < N, and
    // zero elsewhere. The padded length of at least
    // 2N - 1 keeps both ends apart, so the cyclic convolution is the linear
    // one on indices 0 to N - 1.
    const std::span<Complex> kernel = arrays_->kernel;
    for (int m = 0; m < n; ++m) {
        kernel[static_cast<std::size_t>(m)] = chirp[static_cast<std::size_t>(m)];
        if (m > 0) kernel[static_cast<std::size_t>(length - m)] = chirp[static_cast<std::size_t>(m)];
    }
    fftw_execute_dft(arrays_->forward, AsFftw(kernel), AsFftw(kernel));
    // FFTW's backward transform does not divide by the length; do it here, once.
    const double scale = static_cast<double>(length);
    for (Complex& entry : kernel) entry = {entry.re / scale, entry.im / scale};
}

ChirpZPlan::~ChirpZPlan() = default;

void ChirpZPlan::LoadChirped(std::size_t i, Complex value) {
    const Complex c = arrays_->chirp[i];
    arrays_->scratch[i] = {value.re * c.re + value.im * c.im, value.im * c.re - value.re * c.im};
}

void ChirpZPlan::Convolve() {
    const std::span<Complex> scratch = arrays_->scratch;
    std::fill(scratch.begin() + n_, scratch.end(), Complex{});
    fftw_execute(arrays_->forward);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const Complex s = scratch[i];
        const Complex k = arrays_->kernel[i];
        scratch[i] = {s.re * k.re - s.im * k.im, s.re * k.im + s.im * k.re};
    }
    fftw_execute(arrays_->backward);
}

Complex ChirpZPlan::Dechirped(std::size_t i) const {
    const Complex c = arrays_->chirp[i];
    const Complex s = arrays_->scratch[i];
    return {s.re * c.re + s.im * c.im, s.im * c.re - s.re * c.im};
}

void ChirpZPlan::Forward(std::span<const double> x, std::span<Complex> spectrum) {
    assert(x.size() == static_cast<std::size_t>(n_) && spectrum.size() >= x.size());
    for (std::size_t i = 0; i < x.size(); ++i) LoadChirped(i, {x[i], 0.0});
    Convolve();
    for (std::size_t k = 0; k < x.size(); ++k) spectrum[k] = Dechirped(k);
}

void ChirpZPlan::Inverse(std::span<const Complex> X, std::span<Complex> waveform) {
    assert(X.size() == static_cast<std::size_t>(n_) && waveform.size() >= X.size());
    // sum_q X[q] e^(j*w*q*m) is the conjugate of the forward sum of conj(X).
    for (std::size_t i = 0; i < X.size(); ++i) LoadChirped(i, {X[i].re, -X[i].im});
    Convolve();
    const double count = static_cast<double>(n_);
    for (std::size_t m = 0; m < X.size(); ++m) {
        const Complex sum = Dechirped(m);
        waveform[m] = {sum.re / count, -sum.im / count};
    }
}

void ChirpZForwardDft(const CircuitDescription& record, TransformWorkspace& workspace) {
    const std::span<Complex> spectrum = workspace.spectrum();
    const std::size_t n = ClearForTransform(record, spectrum);
    if (n == 0) return;
    workspace.ChirpZPlanFor(static_cast<int>(n)).Forward(std::span<const double>(record.samples.data(), n), spectrum);
}

void ChirpZInverseDft(const CircuitDescription& record, TransformWorkspace& workspace) {
    const std::span<Complex> response = workspace.response();
    const std::size_t n = ClearForTransform(record, response);
    if (n == 0) return;
    workspace.ChirpZPlanFor(static_cast<int>(n)).Inverse(workspace.spectrum().first(n), response);
}

}  // namespace vesk
