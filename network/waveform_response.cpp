#include "network/waveform_response.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "network/ladder.h"
#include "network/ladder_sweep.h"
#include "network/chirp_z_transform.h"
#include "network/direct_dft.h"

namespace vesk {
namespace {

// X * conj(A) / h, written out without a complex division.
Complex DivideByA(Complex x, Complex a, double h) {
    return {(x.im * a.im + x.re * a.re) / h, (x.im * a.re - x.re * a.im) / h};
}

// Line q becomes g * X / A, with A the ladder's A at the line's frequency.
void DivideLine(Complex& line, Complex a, double gain) {
    // An infinite A (an open series arm or a shorted shunt arm at this
    // frequency) lets nothing through: the line becomes zero, not NaN.
    if (std::isinf(a.re) || std::isinf(a.im)) {
        line = Complex{0.0, 0.0};
        return;
    }
    const double p = a.im * a.im + a.re * a.re;
    double h = p / gain;
    // A line where A is exactly zero becomes zero rather than not-a-number.
    if (h == 0.0) h = 1e-50;
    line = DivideByA(line, a, h);
}

// Lines 0 to N/2 divided by the ladder, whose A is evaluated over blocks of
// lines at once.
void DivideByLadder(const Ladder& ladder, const Waveform& input, double gain_hosei, std::span<Complex> spectrum) {
    const int n = static_cast<int>(input.samples.size());
    const double line_step = 1.0 / ((input.sampling_period_us * 1e-6) * static_cast<double>(n));
    const double gain = std::pow(10.0, gain_hosei / 20.0);
    constexpr int kBlock = 256;
    std::array<double, kBlock> frequencies;
    std::array<Complex, kBlock> a;
    for (int first = 0; first <= n / 2; first += kBlock) {
        const int count = std::min(kBlock, n / 2 + 1 - first);
        for (int i = 0; i < count; ++i) frequencies[static_cast<std::size_t>(i)] = static_cast<double>(first + i) * line_step;
        const auto block = static_cast<std::size_t>(count);
        ComputeLadderASweep(ladder, std::span(frequencies).first(block), std::span(a).first(block));
        for (std::size_t i = 0; i < block; ++i) DivideLine(spectrum[static_cast<std::size_t>(first) + i], a[i], gain);
    }
}

// Lines N-k become the conjugates of lines k, 1 <= k <= (N-1)/2. For an odd
// count this includes line (N+1)/2, so that no line of the input spectrum is
// left undivided in the output.
void MirrorUpperHalf(int n, std::span<Complex> spectrum) {
    for (int k = 1; k <= (n - 1) / 2; ++k) {
        const Complex line = spectrum[static_cast<std::size_t>(k)];
        spectrum[static_cast<std::size_t>(n - k)] = {line.re, -line.im};
    }
}

}  // namespace

void ComputeWaveformResponse(const Ladder& ladder, const Waveform& input, double gain_hosei,
                             TransformWorkspace& workspace, TransformMethod method) {
    const std::size_t count = input.samples.size();
    assert(count >= 1 && count <= MAX_SAMPLES);
    assert(input.sampling_period_us != 0.0);
    assert(!FindTypeError(ladder));
    const bool direct = method == TransformMethod::DirectSum;
    if (direct) {
        DirectForwardDft(input.samples, workspace);
    } else {
        ChirpZForwardDft(input.samples, workspace);
    }
    DivideByLadder(ladder, input, gain_hosei, workspace.spectrum());
    MirrorUpperHalf(static_cast<int>(count), workspace.spectrum());
    if (direct) {
        DirectInverseDft(count, workspace);
    } else {
        ChirpZInverseDft(count, workspace);
    }
}

}  // namespace vesk
