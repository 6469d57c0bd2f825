// The chirp-z transforms against the direct sums they replace. Per component
// of every line compared, the allowed difference is
//   forward: 8 * N * eps * sum |x[n]|,   inverse: 8 * N * eps * sum |X[q]| / N,
// ten times the rounding noise of the direct sums themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "network/chirp_z_transform.h"
#include "network/direct_dft.h"
#include "network/two_pi.h"
#include "transform_test_inputs.h"

namespace vesk {
namespace {

using testing::kAllSignals;
using testing::MakeSignal;
using testing::Signal;
using testing::SignalName;
using testing::ToneLine;

constexpr double kEps = std::numeric_limits<double>::epsilon();

double ForwardBound(const std::vector<double>& x) {
    double sum = 0.0;
    for (double value : x) sum += std::abs(value);
    return 8.0 * static_cast<double>(x.size()) * kEps * sum;
}

double InverseBound(const std::vector<Complex>& X) {
    double sum = 0.0;
    for (const Complex& line : X) sum += std::hypot(line.re, line.im);
    return 8.0 * kEps * sum;  // 8 * N * eps * sum / N
}

::testing::AssertionResult Agrees(Complex fast, Complex direct, double bound) {
    const double re = std::abs(fast.re - direct.re);
    const double im = std::abs(fast.im - direct.im);
    if (re <= bound && im <= bound) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "chirp-z (" << fast.re << ", " << fast.im << ") direct ("
                                         << direct.re << ", " << direct.im << "): differences " << re
                                         << ", " << im << " exceed " << bound;
}

std::vector<Complex> ChirpZForward(const std::vector<double>& x) {
    ChirpZPlan plan(static_cast<int>(x.size()));
    std::vector<Complex> spectrum(x.size());
    ChirpZScratch scratch;
    plan.Forward(x, spectrum, scratch);
    return spectrum;
}

std::vector<Complex> ChirpZInverse(const std::vector<Complex>& X) {
    ChirpZPlan plan(static_cast<int>(X.size()));
    std::vector<Complex> waveform(X.size());
    ChirpZScratch scratch;
    plan.Inverse(X, waveform, scratch);
    return waveform;
}

std::vector<Complex> RandomSpectrum(int n) {
    std::mt19937_64 random(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Complex> X(static_cast<std::size_t>(n));
    for (Complex& line : X) line = {uniform(random), uniform(random)};
    return X;
}

TEST(ChirpZTransform, MatchesTheDirectSumsOnEveryLengthUpTo256) {
    for (int n = 1; n <= 256; ++n) {
        for (const Signal signal : kAllSignals) {
            SCOPED_TRACE(::testing::Message() << "N = " << n << ", " << SignalName(signal));
            const std::vector<double> x = MakeSignal(signal, n);
            const std::vector<Complex> fast = ChirpZForward(x);
            std::vector<Complex> direct(x.size());
            for (int k = 0; k < n; ++k) {
                direct[static_cast<std::size_t>(k)] = DirectForwardLine(x, k);
                ASSERT_TRUE(Agrees(fast[static_cast<std::size_t>(k)], direct[static_cast<std::size_t>(k)],
                                   ForwardBound(x)))
                    << "line " << k;
            }
            // Back from the spectrum of a real waveform, as the program does it.
            const std::vector<Complex> back = ChirpZInverse(direct);
            for (int m = 0; m < n; ++m) {
                ASSERT_TRUE(Agrees(back[static_cast<std::size_t>(m)], DirectInverseSample(direct, m),
                                   InverseBound(direct)))
                    << "sample " << m;
            }
        }
        SCOPED_TRACE(::testing::Message() << "N = " << n << ", random complex spectrum");
        const std::vector<Complex> X = RandomSpectrum(n);
        const std::vector<Complex> back = ChirpZInverse(X);
        for (int m = 0; m < n; ++m) {
            ASSERT_TRUE(Agrees(back[static_cast<std::size_t>(m)], DirectInverseSample(X, m), InverseBound(X)))
                << "sample " << m;
        }
    }
}

// Odd, prime and awkward lengths up to MAX_SAMPLES. Beyond a few thousand
// samples a full direct transform takes minutes, so a sample of lines is
// compared there: the ends, the middle, the coherent lines and a few others.
TEST(ChirpZTransform, MatchesTheDirectSumsOnLargeAwkwardLengths) {
    for (const int n : {997, 1009, 4093, 65537, 99991, 100000}) {
        std::set<int> lines = {0, 1, 2, n / 2, n / 2 + 1, n - 2, n - 1, n / 16, ToneLine(n), n - n / 16, (n * 5) / 7};
        if (n < 2000) {
            for (int k = 0; k < n; ++k) lines.insert(k);
        }
        for (const Signal signal : {Signal::SquareWave, Signal::ToneNearTop, Signal::Random}) {
            SCOPED_TRACE(::testing::Message() << "N = " << n << ", " << SignalName(signal));
            const std::vector<double> x = MakeSignal(signal, n);
            const std::vector<Complex> spectrum = ChirpZForward(x);
            for (const int k : lines) {
                ASSERT_TRUE(Agrees(spectrum[static_cast<std::size_t>(k)], DirectForwardLine(x, k), ForwardBound(x)))
                    << "line " << k;
            }
            if (signal == Signal::Random) continue;
            const std::vector<Complex> back = ChirpZInverse(spectrum);
            for (const int m : lines) {
                ASSERT_TRUE(Agrees(back[static_cast<std::size_t>(m)], DirectInverseSample(spectrum, m),
                                   InverseBound(spectrum)))
                    << "sample " << m;
            }
        }
    }
}

// The tolerance is tight enough to matter: an FFT with the true 2*pi in place
// of TwoPi, otherwise exact, would miss it by orders of magnitude on a
// coherent input at a large length.
TEST(ChirpZTransform, ToleranceRejectsTheTrueTwoPi) {
    const int n = 99991;
    const std::vector<double> x = MakeSignal(Signal::ToneNearTop, n);
    const int k = ToneLine(n);
    const double w = 2.0 * std::acos(-1.0) / static_cast<double>(n);
    Complex true_two_pi;
    for (int i = 0; i < n; ++i) {
        // n*k reduced modulo N: the exact angle of an ordinary FFT.
        const auto turns = (static_cast<std::int64_t>(i) * k) % n;
        const double theta = static_cast<double>(turns) * w;
        true_two_pi.re += std::cos(theta) * x[static_cast<std::size_t>(i)];
        true_two_pi.im -= std::sin(theta) * x[static_cast<std::size_t>(i)];
    }
    const Complex direct = DirectForwardLine(x, k);
    const double gap = std::max(std::abs(true_two_pi.re - direct.re), std::abs(true_two_pi.im - direct.im));
    EXPECT_GT(gap, 100.0 * ForwardBound(x));
}

__extension__ typedef __float128 Quad;

// phi(m) = w*m*m/2 in quadruple precision (w*m*m is exact there), and its
// distance from `phase` modulo 2*pi.
double DistanceFromTrueChirpPhase(double phase, int n, int m) {
    const Quad two_pi = Quad(0x1.921fb54442d18p+2) + Quad(0x1.1a62633145c07p-52);
    const Quad w = TwoPi / static_cast<double>(n);
    const Quad phi = w * Quad(static_cast<std::int64_t>(m) * m) / 2;
    Quad difference = Quad(phase) - phi;
    difference -= two_pi * Quad(std::llround(static_cast<double>(difference / two_pi)));
    return static_cast<double>(difference);
}

TEST(ChirpZTransform, ChirpPhaseIsReducedByTrueTurns) {
    std::mt19937 random(7);
    for (const int n : {1, 2, 3, 7, 64, 255, 997, 4093, 65537, 99991, 100000}) {
        std::vector<int> ms = {0, 1, n - 1, n / 2, (n + 1) / 2};
        std::uniform_int_distribution<int> index(0, n - 1);
        for (int i = 0; i < 200; ++i) ms.push_back(index(random));
        for (const int m : ms) {
            const double phase = ChirpPhase(n, m);
            EXPECT_LE(std::abs(phase), 3.2) << "N = " << n << ", m = " << m;
            EXPECT_LE(std::abs(DistanceFromTrueChirpPhase(phase, n, m)), 4.0 * kEps)
                << "N = " << n << ", m = " << m;
        }
    }
}

TEST(ChirpZTransform, PadsToASevenSmoothLengthOfAtLeastTwiceTheCount) {
    const auto smooth = [](int value) {
        for (const int factor : {2, 3, 5, 7}) {
            while (value % factor == 0) value /= factor;
        }
        return value == 1;
    };
    EXPECT_EQ(ChirpZPaddedLength(1), 1);
    EXPECT_EQ(ChirpZPaddedLength(6), 12);    // 11 and 13 are primes
    EXPECT_EQ(ChirpZPaddedLength(100000), 200000);
    for (const int n : {2, 3, 17, 997, 4093, 65537, 99991}) {
        const int length = ChirpZPaddedLength(n);
        EXPECT_TRUE(smooth(length)) << n;
        EXPECT_GE(length, 2 * n - 1) << n;
        for (int shorter = 2 * n - 1; shorter < length; ++shorter) EXPECT_FALSE(smooth(shorter)) << n;
    }
}

// The workspace keeps plans of several lengths; a plan run again, after other
// lengths, gives exactly what it gave the first time.
TEST(ChirpZTransform, PlansReusedAcrossLengthsGiveTheSameResults) {
    auto workspace = std::make_unique<TransformWorkspace>();
    const auto run = [&](int n) {
        const std::vector<double> x = MakeSignal(Signal::Random, n, 3);
        ChirpZForwardDft(x, *workspace);
        ChirpZInverseDft(x.size(), *workspace);
        const auto spectrum = workspace->spectrum().first(static_cast<std::size_t>(n));
        const auto response = workspace->response().first(static_cast<std::size_t>(n));
        std::vector<Complex> both(spectrum.begin(), spectrum.end());
        both.insert(both.end(), response.begin(), response.end());
        return both;
    };
    const auto same = [](const std::vector<Complex>& a, const std::vector<Complex>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](Complex p, Complex q) { return p.re == q.re && p.im == q.im; });
    };
    const std::vector<Complex> first_37 = run(37);
    const std::vector<Complex> first_12 = run(12);
    for (const int n : {100, 5, 64, 999, 1}) run(n);  // more lengths than the workspace keeps
    EXPECT_TRUE(same(run(37), first_37));
    EXPECT_TRUE(same(run(12), first_12));
    EXPECT_TRUE(same(run(37), first_37));
}

// Threads that build and drop plans of many lengths at once, as two
// analyses on two threads do, each get what one thread alone gets: the
// planner's shared tables are never used by two at a time.
TEST(ChirpZTransform, PlansMadeOnTwoThreadsAtOnceGiveTheSingleThreadResults) {
    const auto spectra = [](int first) {
        std::vector<Complex> all;
        for (int n = first; n < first + 300; ++n) {
            const std::vector<Complex> spectrum = ChirpZForward(MakeSignal(Signal::Random, n, 5));
            all.insert(all.end(), spectrum.begin(), spectrum.end());
        }
        return all;
    };
    const std::vector<Complex> alone[] = {spectra(1), spectra(1000)};
    for (int round = 0; round < 3; ++round) {  // an unguarded planner fails within a few rounds
        std::vector<Complex> together[2];
        {
            std::jthread first([&] { together[0] = spectra(1); });
            std::jthread second([&] { together[1] = spectra(1000); });
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(together[i].size(), alone[i].size());
            EXPECT_EQ(std::memcmp(together[i].data(), alone[i].data(), alone[i].size() * sizeof(Complex)), 0) << i;
        }
    }
}

}  // namespace
}  // namespace vesk
