// The follower on two-ports given by their poles and zeros, whose phase has
// a closed form: narrow resonances that the delay at an octave's ends does
// not show, poles of higher order, zeros on the axis and the 0 Hz limit.
#include "network/phase_follow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "network/two_pi.h"

namespace vesk {
namespace {

using Cx = std::complex<double>;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// A natural frequency: a zero of A at s = TwoPi * (-damping + j*f), with its
// conjugate; damping 0 puts it on the axis, where atan2 gives the limits
// of a vanishing damping, and 0 at the zero itself: the midpoint.
struct Resonance {
    double f;
    double damping;
};

// A pole of A on the axis at TwoPi * j*f (and its conjugate), of an order.
struct AxisPole {
    double f;
    int order;
};

struct TwoPort {
    std::vector<Resonance> zeros;
    std::vector<AxisPole> poles;
    int dc_order = 0;

    // A(s) = s^-dc_order * prod (s - z)(s - z*) / |z|^2 * prod (wp^2 / (s^2 + wp^2))^order.
    // Each factor's log-derivative is summed for dA/ds.
    ASample At(double f) const {
        const Cx s{0.0, f * TwoPi};
        Cx a = std::pow(s, -dc_order);
        Cx log_slope = -static_cast<double>(dc_order) / s;
        for (const Resonance& r : zeros) {
            const Cx z{-r.damping * TwoPi, r.f * TwoPi};
            a *= (s - z) * (s - std::conj(z)) / std::norm(z);
            log_slope += 1.0 / (s - z) + 1.0 / (s - std::conj(z));
        }
        for (const AxisPole& p : poles) {
            const double wp = p.f * TwoPi;
            a *= std::pow(wp * wp / (s * s + wp * wp), p.order);
            log_slope -= static_cast<double>(p.order) * 2.0 * s / (s * s + wp * wp);
        }
        const Cx da = a * log_slope * Cx{0.0, 1.0};  // d/dw = j d/ds
        return {{a.real(), a.imag()}, {da.real(), da.imag()}};
    }

    // The phase with a vanishing loss, in degrees.
    double Phase(double f) const {
        const double w = std::abs(f) * TwoPi;
        double phase = dc_order * 90.0;
        for (const Resonance& r : zeros) {
            const double sigma = r.damping * TwoPi;
            const double wz = r.f * TwoPi;
            phase -= (std::atan2(w - wz, sigma) + std::atan2(w + wz, sigma)) * kDegreesPerRadian;
        }
        for (const AxisPole& p : poles) {
            if (std::abs(f) > p.f) phase += 180.0 * p.order;
            if (std::abs(f) == p.f) phase += 90.0 * p.order;
        }
        return f < 0.0 ? -phase : phase;
    }
};

struct FollowCase {
    const char* name;
    TwoPort two_port;
    std::vector<double> pole_candidates;  // told to the follower
    std::vector<double> frequencies;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowTest : public ::testing::TestWithParam<FollowCase> {};

// Each frequency alone and all of them as one sweep give the closed form.
TEST_P(FollowTest, GivesTheClosedForm) {
    const FollowCase& c = GetParam();
    const AProbe probe = [&](double f) { return c.two_port.At(f); };
    const PhaseLandmarks landmarks{c.two_port.dc_order, false, c.pole_candidates};
    std::vector<ASample> samples;
    for (const double f : c.frequencies) samples.push_back(c.two_port.At(f));
    const std::vector<double> together = FollowPhaseDegrees(probe, landmarks, c.frequencies, samples);
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) {
        const double f = c.frequencies[i];
        const double alone = FollowPhaseDegrees(probe, landmarks, {&f, 1}, {&samples[i], 1})[0];
        EXPECT_NEAR(alone, c.two_port.Phase(f), 1e-6) << "f = " << f;
        EXPECT_EQ(together[i], alone) << "f = " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoPorts, FollowTest,
    ::testing::Values(
        // Each turns the phase by 180 degrees within a few mHz; at the
        // octave's ends their delay is a few microseconds.
        FollowCase{"TwoNarrowResonancesInOneOctave",
                   {{{1300.0, 1e-3}, {1310.0, 1e-3}}, {}, 0},
                   {},
                   {1200.0, 1305.0, 1500.0, 1e4}},
        FollowCase{"FourNarrowResonancesCloseTogether",
                   {{{1000.0, 0.01}, {1000.5, 0.01}, {1001.0, 0.01}, {1001.5, 0.01}}, {}, 0},
                   {},
                   {1000.25, 1000.75, 1003.0, 2000.0}},
        FollowCase{"PoleOfOrderTwo",
                   {{{1000.0, 100.0}}, {{2000.0, 2}}, 0},
                   {2000.0},
                   {1999.0, 2000.0, 2001.0, 3000.0}},
        FollowCase{"PolesOfOrderOneAndThree",
                   {{{1000.0, 100.0}, {3000.0, 300.0}}, {{1500.0, 1}, {2500.0, 3}}, 0},
                   {2500.0, 1500.0},
                   {1500.0, 2000.0, 2500.0, 1e5}},
        FollowCase{"CandidateThatIsNoPole", {{{1000.0, 100.0}}, {}, 0}, {1500.0}, {1500.0, 3000.0}},
        FollowCase{"ZeroOnTheAxis", {{{1000.0, 0.0}}, {}, 0}, {}, {999.0, 1000.0, 1001.0, 1e6}},
        FollowCase{"PoleAtZeroOfOrderTwo",
                   {{{1000.0, 100.0}}, {}, 2},
                   {},
                   {0.0, 1e-3, 1000.0, -1000.0, 1e6}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
