#include "network/chirp_z_transform.h"

#include <fftw3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <mutex>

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

// FFTW's planner keeps process-wide tables and may run on one thread at a
// time: plans are made and destroyed under this lock, so that threads may
// build their plans at once. Running a plan needs no lock.
std::mutex& PlannerLock() {
    static std::mutex lock;
    return lock;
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

std::span<Complex> ChirpZScratch::Entries(std::size_t length) {
    if (length > entries_.size()) {
        entries_ = {};
        memory_.reset();  // the old block goes first: the new one may be large
        memory_ = std::make_unique<HugePageBlock>(sizeof(Complex) * length);
        entries_ = memory_->Array<Complex>(0, length);
    }
    return entries_.first(length);
}

struct ChirpZPlan::Arrays {
    Arrays(int n, int padded_length)
        : length(padded_length),
          memory(CacheLines(sizeof(Complex) * static_cast<std::size_t>(padded_length)) +
                 sizeof(Complex) * static_cast<std::size_t>(n)) {
        const std::size_t stride = CacheLines(sizeof(Complex) * static_cast<std::size_t>(padded_length));
        kernel = memory.Array<Complex>(0, static_cast<std::size_t>(padded_length));
        chirp = memory.Array<Complex>(stride, static_cast<std::size_t>(n));
        // Planned in place on the kernel, which a scratch array matches in
        // alignment, and run on either; FFTW_ESTIMATE leaves the array as it is.
        const std::lock_guard planning(PlannerLock());
        forward = fftw_plan_dft_1d(padded_length, AsFftw(kernel), AsFftw(kernel), FFTW_FORWARD, FFTW_ESTIMATE);
        backward = fftw_plan_dft_1d(padded_length, AsFftw(kernel), AsFftw(kernel), FFTW_BACKWARD, FFTW_ESTIMATE);
    }
    ~Arrays() {
        const std::lock_guard planning(PlannerLock());
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
    }
    Arrays(const Arrays&) = delete;
    Arrays& operator=(const Arrays&) = delete;

    int length;
    HugePageBlock memory;  // kernel and chirp, each on a cache-line boundary
    std::span<Complex> kernel;  // transform of the chirp, divided by the length
    std::span<Complex> chirp;   // e^(j*phi(m)), m < N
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

void ChirpZPlan::LoadChirped(std::span<Complex> scratch, std::size_t i, Complex value) const {
    const Complex c = arrays_->chirp[i];
    scratch[i] = {value.re * c.re + value.im * c.im, value.im * c.re - value.re * c.im};
}

void ChirpZPlan::Convolve(std::span<Complex> scratch) const {
    // FFTW runs a plan on other arrays only where they are aligned as its own.
    assert(fftw_alignment_of(reinterpret_cast<double*>(scratch.data())) ==
           fftw_alignment_of(reinterpret_cast<double*>(arrays_->kernel.data())));
    std::fill(scratch.begin() + n_, scratch.end(), Complex{});
    fftw_execute_dft(arrays_->forward, AsFftw(scratch), AsFftw(scratch));
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const Complex s = scratch[i];
        const Complex k = arrays_->kernel[i];
        scratch[i] = {s.re * k.re - s.im * k.im, s.re * k.im + s.im * k.re};
    }
    fftw_execute_dft(arrays_->backward, AsFftw(scratch), AsFftw(scratch));
}

Complex ChirpZPlan::Dechirped(std::span<const Complex> scratch, std::size_t i) const {
    const Complex c = arrays_->chirp[i];
    const Complex s = scratch[i];
    return {s.re * c.re + s.im * c.im, s.im * c.re - s.re * c.im};
}

void ChirpZPlan::Forward(std::span<const double> x, std::span<Complex> spectrum, ChirpZScratch& scratch) const {
    assert(x.size() == static_cast<std::size_t>(n_) && spectrum.size() >= x.size());
    const std::span<Complex> work = scratch.Entries(static_cast<std::size_t>(arrays_->length));
    for (std::size_t i = 0; i < x.size(); ++i) LoadChirped(work, i, {x[i], 0.0});
    Convolve(work);
    for (std::size_t k = 0; k < x.size(); ++k) spectrum[k] = Dechirped(work, k);
}

void ChirpZPlan::Inverse(std::span<const Complex> X, std::span<Complex> waveform, ChirpZScratch& scratch) const {
    assert(X.size() == static_cast<std::size_t>(n_) && waveform.size() >= X.size());
    const std::span<Complex> work = scratch.Entries(static_cast<std::size_t>(arrays_->length));
    // sum_q X[q] e^(j*w*q*m) is the conjugate of the forward sum of conj(X).
    for (std::size_t i = 0; i < X.size(); ++i) LoadChirped(work, i, {X[i].re, -X[i].im});
    Convolve(work);
    const double count = static_cast<double>(n_);
    for (std::size_t m = 0; m < X.size(); ++m) {
        const Complex sum = Dechirped(work, m);
        waveform[m] = {sum.re / count, -sum.im / count};
    }
}

void ChirpZForwardDft(std::span<const double> x, TransformWorkspace& workspace) {
    const std::span<Complex> spectrum = workspace.spectrum();
    ClearForTransform(spectrum);
    if (x.empty()) return;
    workspace.ChirpZPlanFor(static_cast<int>(x.size())).Forward(x, spectrum, workspace.chirp_z_scratch());
}

void ChirpZInverseDft(std::size_t count, TransformWorkspace& workspace) {
    const std::span<Complex> response = workspace.response();
    ClearForTransform(response);
    if (count == 0) return;
    workspace.ChirpZPlanFor(static_cast<int>(count))
        .Inverse(workspace.spectrum().first(count), response, workspace.chirp_z_scratch());
}

}  // namespace vesk
