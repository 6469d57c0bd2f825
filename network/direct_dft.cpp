#include "network/direct_dft.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "network/two_pi.h"

namespace vesk {

Complex DirectForwardLine(std::span<const double> x, int k) {
    const double w = TwoPi / static_cast<double>(x.size());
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
        const double theta = (static_cast<double>(q) * w) * static_cast<double>(m);
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        sum.re = sum.re + (X[q].re * c - X[q].im * s);
        sum.im = sum.im + (X[q].im * c + X[q].re * s);
    }
    return {sum.re / count, sum.im / count};
}

void ForwardDft(const CircuitDescription& record, TransformWorkspace& workspace) {
    const std::span<Complex> spectrum = workspace.spectrum();
    std::fill(spectrum.begin(), spectrum.end(), Complex{});
    const int n = record.sample_count;
    assert(n <= MAX_SAMPLES);
    if (n < 1) return;
    const std::span<const double> x(record.samples.data(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) spectrum[static_cast<std::size_t>(k)] = DirectForwardLine(x, k);
}

void InverseDft(const CircuitDescription& record, TransformWorkspace& workspace) {
    const std::span<Complex> response = workspace.response();
    std::fill(response.begin(), response.end(), Complex{});
    const int n = record.sample_count;
    assert(n <= MAX_SAMPLES);
    if (n < 1) return;
    const std::span<const Complex> X = workspace.spectrum().first(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) response[static_cast<std::size_t>(m)] = DirectInverseSample(X, m);
}

}  // namespace vesk
