/*
 * Computes the forward and inverse DFT by direct summation into the workspace's spectrum and
 * response arrays. The forward pass fills the spectrum from real samples one line at a time. The
 * inverse reads the first `count` spectrum lines and writes the waveform sample by sample. Each
 * pass clears its whole output array first.
 */
#include "network/direct_dft.h"

#include <cmath>

#include "network/two_pi.h"

namespace vesk {

Complex DirectForwardLine(std::span<const double> x, int k) {
    const double w = TwoPi / static_cast<double>(x.size());
    // k*w is formed once so that each angle is n*(k*w); regrouping it as (n*k)*w would change the
    // rounding.
    const double t = static_cast<double>(k) * w;
    Complex sum;
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double theta = static_cast<double>(n) * t;
        sum.re = sum.re + std::cos(theta) * x[n];
        sum.im = sum.im - std::sin(theta) * x[n];
    }
    return sum;
}

Complex DirectInverseSample(std::span<const Complex> X, int m) {
    const double count = static_cast<double>(X.size());
    const double w = TwoPi / count;
    Complex sum;
    for (std::size_t q = 0; q < X.size(); ++q) {
        // The grouping (q*w)*m differs from the forward sum on purpose.
        const double theta = (static_cast<double>(q) * w) * static_cast<double>(m);
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        sum.re = sum.re + (X[q].re * c - X[q].im * s);
        sum.im = sum.im + (X[q].im * c + X[q].re * s);
    }
    // Both parts are divided by N rather than multiplied by 1/N, which would round differently.
    return {sum.re / count, sum.im / count};
}

void DirectForwardDft(std::span<const double> x, TransformWorkspace& workspace) {
    const std::span<Complex> spectrum = workspace.spectrum();
    ClearForTransform(spectrum);
    for (std::size_t k = 0; k < x.size(); ++k) spectrum[k] = DirectForwardLine(x, static_cast<int>(k));
}

void DirectInverseDft(std::size_t count, TransformWorkspace& workspace) {
    const std::span<Complex> response = workspace.response();
    ClearForTransform(response);
    const std::span<const Complex> X = workspace.spectrum().first(count);
    for (std::size_t m = 0; m < count; ++m) response[m] = DirectInverseSample(X, static_cast<int>(m));
}

}  // namespace vesk
