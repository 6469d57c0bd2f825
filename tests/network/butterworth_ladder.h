// A fifth-order Butterworth LC low-pass between 50 ohm ends, with the exact
// g-values and a cut-off of 1 kHz in the ladder's own angular frequency, and
// the closed forms of its response from the poles of the normalised
// Butterworth polynomial.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>

#include "circuit/circuit_description.h"
#include "network/complex.h"
#include "network/element_type.h"
#include "network/two_pi.h"
#include "records.h"

namespace vesk::butterworth {

inline constexpr int kOrder = 5;
inline constexpr double kCutoffHz = 1000.0;
inline constexpr double kOmegaC = kCutoffHz * TwoPi;
inline constexpr double kR = 50.0;

// g_k = 2 sin((2k - 1) pi / 2n), k = 1..n.
inline double G(int k) { return 2.0 * std::sin((2 * k - 1) * std::numbers::pi / (2 * kOrder)); }

// The LC core: shunt C, series L, shunt C, series L, shunt C. With `ends`,
// a series source resistor before it and a shunt load resistor after it.
inline std::unique_ptr<CircuitDescription> Ladder(bool ends = true) {
    auto record = testing::MakeRecord();
    if (ends) testing::AddElement(*record, SeriesResistor, kR);
    for (int k = 1; k <= kOrder; ++k) {
        if (k % 2 == 1) {
            testing::AddElement(*record, ShuntCapacitor, 0.0, 0.0, G(k) / (kR * kOmegaC));
        } else {
            testing::AddElement(*record, SeriesInductor, 0.0, G(k) * kR / kOmegaC);
        }
    }
    if (ends) testing::AddElement(*record, ShuntResistor, kR);
    return record;
}

// Pole k of the normalised polynomial: -sin(theta_k) + j cos(theta_k).
inline double PoleSigma(int k) { return std::sin((2 * k - 1) * std::numbers::pi / (2 * kOrder)); }
inline double PoleOmega(int k) { return std::cos((2 * k - 1) * std::numbers::pi / (2 * kOrder)); }

// The ladder with its ends has A = 2 * B5(j f/fc), B5 the normalised
// polynomial, the product of (s - pole).
inline Complex A(double f) {
    const double x = f / kCutoffHz;
    Complex product{1.0, 0.0};
    for (int k = 1; k <= kOrder; ++k) {
        const Complex factor{PoleSigma(k), x - PoleOmega(k)};
        product = {product.re * factor.re - product.im * factor.im, product.re * factor.im + product.im * factor.re};
    }
    return {2.0 * product.re, 2.0 * product.im};
}

// The phase of 1/A, continuous from 0 at 0 Hz to -450 degrees, in radians.
inline double UnwrappedPhase(double f) {
    const double x = f / kCutoffHz;
    double phase = 0.0;
    for (int k = 1; k <= kOrder; ++k) phase -= std::atan2(x - PoleOmega(k), PoleSigma(k));
    return phase;
}

// Group delay in seconds: the sum over the poles of sigma / (sigma^2 + (x - omega)^2).
inline double Delay(double f) {
    const double x = f / kCutoffHz;
    double sum = 0.0;
    for (int k = 1; k <= kOrder; ++k) {
        const double sigma = PoleSigma(k);
        const double dx = x - PoleOmega(k);
        sum += sigma / (sigma * sigma + dx * dx);
    }
    return sum / kOmegaC;
}

// |S21|^2 of the LC core between kR ports: 1 / (1 + x^10).
inline double TransmittedPower(double f) { return 1.0 / (1.0 + std::pow(f / kCutoffHz, 2 * kOrder)); }

}  // namespace vesk::butterworth
