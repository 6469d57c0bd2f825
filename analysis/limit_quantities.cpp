/*
 * Maps each limit quantity to the one read at a single frequency and computes that point value
 * from a chain matrix and its derivative. Level and delay come from entry A; return loss and VSWR
 * come from the input reflection at the setting's ports. ReadNetwork chooses what is read: the
 * whole ladder with its setting, or, between the ends, the inner ladder with the end ports.
 * PointValueAt takes PointValue first. Only where MayNeedLimit flags 0 Hz or a non-finite chain or
 * value does it replace the delay and port values with their limits at that point.
 */
#include "analysis/limit_quantities.h"

#include <cmath>

#include "analysis/level_db.h"
#include "analysis/terminations.h"
#include "network/ladder_limits.h"
#include "network/ladder_quantities.h"

namespace vesk {

LimitQuantity PointQuantity(LimitQuantity quantity) {
    switch (quantity) {
        case LimitQuantity::kRipple:
            return LimitQuantity::kLevel;
        case LimitQuantity::kDelayVariation:
            return LimitQuantity::kDelay;
        default:
            return quantity;
    }
}

// A spread is exactly a quantity that PointQuantity maps elsewhere (ripple and delay_variation);
// every other quantity maps to itself.
bool IsSpread(LimitQuantity quantity) { return PointQuantity(quantity) != quantity; }

bool ReadsPorts(LimitQuantity quantity) {
    return quantity == LimitQuantity::kReturnLoss || quantity == LimitQuantity::kVswr;
}

bool ReadsBetweenEnds(LimitQuantity quantity, const ResponseSetting& setting) {
    return setting.ports_at_ends && ReadsPorts(quantity);
}

ReadNetwork::ReadNetwork(const Ladder& ladder, const ResponseSetting& setting, bool between_ends)
    : whole_(ladder), setting_(setting) {
    // Without between_ends, between_ends_ stays empty, so ladder() returns the whole ladder and
    // the setting copy is used unchanged.
    if (!between_ends) return;
    between_ends_ = InnerLadder(ladder);
    // The ports become the end resistances and ports_at_ends is cleared, so the copied setting no
    // longer asks PointValue to read between the ends.
    setting_.ports = EndPorts(ladder);
    setting_.ports_at_ends = false;
}

namespace {

// The return loss or the VSWR of an input reflection.
double OfReflection(LimitQuantity quantity, Complex s11) {
    // 0 - level, not -level: a whole reflection's return loss is 0, not -0.
    if (quantity == LimitQuantity::kReturnLoss) return 0.0 - LevelDb(s11, 0.0);
    // For example, |S11| = 0.5 gives 1.5 / 0.5 = 3; a magnitude of exactly 1 divides by zero and
    // gives infinity.
    const double magnitude = std::hypot(s11.re, s11.im);
    return (1.0 + magnitude) / (1.0 - magnitude);
}

bool IsFinite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

}  // namespace

double PointValue(LimitQuantity quantity, const ChainWithDerivative& chain, const ResponseSetting& setting) {
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kLevel:
            return LevelDb(chain.value.A, setting.gain_hosei);
        case LimitQuantity::kDelay:
            return GroupDelay(chain.value.A, chain.derivative.A);
        case LimitQuantity::kReturnLoss:
        case LimitQuantity::kVswr:
            return OfReflection(quantity, InputReflection(chain.value, setting.ports));
        default:
            return std::nan("");
    }
}

// Any one of these cases sends PointValueAt to the limit evaluation; a finite value at f > 0 with
// a finite chain is returned as it is.
bool MayNeedLimit(double f, const ChainMatrix& chain, double value) {
    return f == 0.0 || !std::isfinite(value) || !IsFinite(chain.A) || !IsFinite(chain.B) || !IsFinite(chain.C) ||
           !IsFinite(chain.D);
}

double PointValueAt(LimitQuantity quantity, const Ladder& network, double f, const ChainWithDerivative& chain,
                    const ResponseSetting& setting) {
    const double value = PointValue(quantity, chain, setting);
    if (!MayNeedLimit(f, chain.value, value)) return value;
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kDelay: {
            // MendAtLimitPoint works on a record built from the chain, its input impedance and the
            // raw delay, and the delay it leaves there is returned.
            ChainQuantities values{chain.value, InputImpedance(chain.value), value};
            MendAtLimitPoint(network, f, values);
            return values.group_delay;
        }
        case LimitQuantity::kReturnLoss:
        case LimitQuantity::kVswr:
            return OfReflection(quantity, SParametersAt(network, f, chain.value, setting.ports).s11);
        // The level keeps whatever PointValue gave, even when that is NaN or infinite.
        default:
            return value;
    }
}

}  // namespace vesk
