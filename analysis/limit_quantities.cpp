#include "analysis/limit_quantities.h"

#include <cmath>

#include "analysis/level_db.h"
#include "analysis/terminations.h"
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

bool IsSpread(LimitQuantity quantity) { return PointQuantity(quantity) != quantity; }

bool ReadsPorts(LimitQuantity quantity) {
    return quantity == LimitQuantity::kReturnLoss || quantity == LimitQuantity::kVswr;
}

bool ReadsBetweenEnds(LimitQuantity quantity, const ResponseSetting& setting) {
    return setting.ports_at_ends && ReadsPorts(quantity);
}

ReadNetwork::ReadNetwork(const Ladder& ladder, const ResponseSetting& setting, bool between_ends)
    : whole_(ladder), setting_(setting) {
    if (!between_ends) return;
    between_ends_ = InnerLadder(ladder);
    setting_.ports = EndPorts(ladder);
    setting_.ports_at_ends = false;
}

double PointValue(LimitQuantity quantity, const ChainWithDerivative& chain, const ResponseSetting& setting) {
    switch (PointQuantity(quantity)) {
        case LimitQuantity::kLevel:
            return LevelDb(chain.value.A, setting.gain_hosei);
        case LimitQuantity::kDelay:
            return GroupDelay(chain.value.A, chain.derivative.A);
        case LimitQuantity::kReturnLoss:
            return -LevelDb(InputReflection(chain.value, setting.ports), 0.0);
        case LimitQuantity::kVswr: {
            const Complex s11 = InputReflection(chain.value, setting.ports);
            const double magnitude = std::hypot(s11.re, s11.im);
            return (1.0 + magnitude) / (1.0 - magnitude);
        }
        default:
            return std::nan("");
    }
}

}  // namespace vesk
