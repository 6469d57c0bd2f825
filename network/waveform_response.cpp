#include "network/waveform_response.h"

#include <cassert>
#include <cmath>

#include "network/ladder.h"
#include "network/chirp_z_transform.h"
#include "network/direct_dft.h"

namespace vesk {
namespace {

// X * conj(A) / h, written out without a complex division.
Complex DivideLine(Complex x, Complex a, double h) {
    return {(x.im * a.im + x.re * a.re) / h, (x.im * a.re - x.re * a.im) / h};
}

// Lines 0 to N/2 become g * X / A, with A the ladder's A at the line's frequency.
void DivideByLadder(const CircuitDescription& record, std::span<Complex> spectrum) {
    const int n = record.sample_count;
    const double line_step = 1.0 / ((record.sampling_period * 1e-6) * static_cast<double>(n));
    const double gain = std::pow(10.0, record.gain_hosei / 20.0);
    for (int q = 0; q <= n / 2; ++q) {
        const double f = static_cast<double>(q) * line_step;
        const Complex a = ComputeLadderA(record, f);
        Complex& line = spectrum[static_cast<std::size_t>(q)];
        // An infinite A (an open series arm or a shorted shunt arm at this
        // frequency) lets nothing through: the line becomes zero, not NaN.
        if (std::isinf(a.re) || std::isinf(a.im)) {
            line = Complex{0.0, 0.0};
            continue;
        }
        const double p = a.im * a.im + a.re * a.re;
        double h = p / gain;
        // A line where A is exactly zero becomes zero rather than not-a-number.
        if (h == 0.0) h = 1e-50;
        line = DivideLine(line, a, h);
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

void ComputeWaveformResponse(const CircuitDescription& record, TransformWorkspace& workspace,
                             TransformMethod method) {
    assert(record.sample_count >= 1 && record.sample_count <= MAX_SAMPLES);
    assert(record.sampling_period != 0.0);
    assert(!FindTypeError(record));
    const bool direct = method == TransformMethod::DirectSum;
    if (direct) {
        DirectForwardDft(record, workspace);
    } else {
        ChirpZForwardDft(record, workspace);
    }
    DivideByLadder(record, workspace.spectrum());
    MirrorUpperHalf(record.sample_count, workspace.spectrum());
    if (direct) {
        DirectInverseDft(record, workspace);
    } else {
        ChirpZInverseDft(record, workspace);
    }
}

}  // namespace vesk
