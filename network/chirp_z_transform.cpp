#include "network/chirp_z_transform.h"

#include <fftw3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <new>

#include "network/two_pi.h"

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

// Sets entries [begin, end) of an FFTW array to zero, entry by entry: each
// entry is an array of two doubles, and pointer arithmetic across entries
// through one of them would leave its bounds.
void ClearEntries(fftw_complex* data, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) data[i][0] = data[i][1] = 0.0;
}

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

struct ChirpZPlan::Fft {
    explicit Fft(int length)
        : size(length),
          kernel(fftw_alloc_complex(static_cast<std::size_t>(length))),
          scratch(fftw_alloc_complex(static_cast<std::size_t>(length))) {
        if (kernel == nullptr || scratch == nullptr) {
            Release();
            throw std::bad_alloc();
        }
        // FFTW's planner is not thread-safe; the program plans on one thread.
        forward = fftw_plan_dft_1d(length, scratch, scratch, FFTW_FORWARD, FFTW_ESTIMATE);
        backward = fftw_plan_dft_1d(length, scratch, scratch, FFTW_BACKWARD, FFTW_ESTIMATE);
    }
    ~Fft() { Release(); }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    void Release() {
        if (forward != nullptr) fftw_destroy_plan(forward);
        if (backward != nullptr) fftw_destroy_plan(backward);
        fftw_free(kernel);
        fftw_free(scratch);
    }

    int size;
    fftw_complex* kernel;   // transform of the chirp, divided by the length
    fftw_complex* scratch;  // the sequence being convolved
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;
};

ChirpZPlan::ChirpZPlan(int n) : n_(n), chirp_(static_cast<std::size_t>(n)) {
    assert(n >= 1 && n <= MAX_SAMPLES);
    for (int m = 0; m < n; ++m) {
        const double phase = ChirpPhase(n, m);
        chirp_[static_cast<std::size_t>(m)] = {std::cos(phase), std::sin(phase)};
    }

    const int length = ChirpZPaddedLength(n);
    fft_ = std::make_unique<Fft>(length);
    // The kernel holds chirp[|m|] at the cyclic index of m, -N < m < N. The
    // padded length of at least 2N - 1 keeps both ends apart, so the cyclic
    // convolution is the linear one on indices 0 to N - 1.
    fftw_complex* kernel = fft_->kernel;
    ClearEntries(kernel, 0, static_cast<std::size_t>(length));
    for (int m = 0; m < n; ++m) {
        const Complex c = chirp_[static_cast<std::size_t>(m)];
        kernel[m][0] = c.re;
        kernel[m][1] = c.im;
        if (m > 0) {
            kernel[length - m][0] = c.re;
            kernel[length - m][1] = c.im;
        }
    }
    fftw_execute_dft(fft_->forward, kernel, kernel);
    // FFTW's backward transform does not divide by the length; do it here, once.
    const double scale = static_cast<double>(length);
    for (int i = 0; i < length; ++i) {
        kernel[i][0] /= scale;
        kernel[i][1] /= scale;
    }
}

ChirpZPlan::~ChirpZPlan() = default;

void ChirpZPlan::LoadChirped(std::size_t i, Complex value) {
    const Complex c = chirp_[i];
    fft_->scratch[i][0] = value.re * c.re + value.im * c.im;
    fft_->scratch[i][1] = value.im * c.re - value.re * c.im;
}

void ChirpZPlan::Convolve() {
    fftw_complex* scratch = fft_->scratch;
    const fftw_complex* kernel = fft_->kernel;
    ClearEntries(scratch, static_cast<std::size_t>(n_), static_cast<std::size_t>(fft_->size));
    fftw_execute(fft_->forward);
    for (int i = 0; i < fft_->size; ++i) {
        const double re = scratch[i][0] * kernel[i][0] - scratch[i][1] * kernel[i][1];
        const double im = scratch[i][0] * kernel[i][1] + scratch[i][1] * kernel[i][0];
        scratch[i][0] = re;
        scratch[i][1] = im;
    }
    fftw_execute(fft_->backward);
}

Complex ChirpZPlan::Dechirped(std::size_t i) const {
    const Complex c = chirp_[i];
    const double re = fft_->scratch[i][0];
    const double im = fft_->scratch[i][1];
    return {re * c.re + im * c.im, im * c.re - re * c.im};
}

void ChirpZPlan::Forward(std::span<const double> x, std::span<Complex> spectrum) {
    assert(x.size() == chirp_.size() && spectrum.size() >= chirp_.size());
    for (std::size_t i = 0; i < x.size(); ++i) LoadChirped(i, {x[i], 0.0});
    Convolve();
    for (std::size_t k = 0; k < x.size(); ++k) spectrum[k] = Dechirped(k);
}

void ChirpZPlan::Inverse(std::span<const Complex> X, std::span<Complex> waveform) {
    assert(X.size() == chirp_.size() && waveform.size() >= chirp_.size());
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
