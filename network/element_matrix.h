// The chain matrix of one section, inline so that loops over many
// frequencies see the formulas (ComputeElementMatrix in ladder.h is the
// same function for everyone else).
#pragma once

#include <cassert>
#include <type_traits>

#include "circuit/circuit_description.h"
#include "network/complex.h"
#include "network/element_type.h"
#include "network/two_pi.h"

namespace vesk {

inline ChainMatrix ElementMatrix(const CircuitElement& element, double f) {
    ChainMatrix m;  // identity
    const double R = element.R;
    const double L1 = element.L1;
    const double C1 = element.C1;
    // Types 5 to 8 have their own value at 0 Hz (either sign of zero);
    // a NaN frequency takes the general formula.
    const bool at_dc = (f == 0.0);
    switch (element.type) {
        case ShuntResistor:
            m.C.re = 1.0 / R;
            break;
        case SeriesResistor:
            m.B.re = R;
            break;
        case ShuntCapacitor: {
            const double w = f * TwoPi;
            m.C.im = w * C1;
            break;
        }
        case SeriesInductor: {
            const double w = f * TwoPi;
            m.B.im = w * L1;
            break;
        }
        case SeriesParallelLC:
            if (!at_dc) {
                const double w = f * TwoPi;
                const double d = ((L1 * w) * C1) - (1.0 / w);
                m.B.im = -(L1 / d);
            }
            break;
        case ShuntSeriesLC:
            if (!at_dc) {
                const double w = f * TwoPi;
                const double d = ((C1 * w) * L1) - (1.0 / w);
                m.C.im = -(C1 / d);
            }
            break;
        case ShuntInductor:
            if (at_dc) {
                m.C.im = -1e50;
            } else {
                const double w = f * TwoPi;
                m.C.im = -1.0 / (w * L1);
            }
            break;
        case SeriesCapacitor:
            if (at_dc) {
                m.B.im = -1e50;
            } else {
                const double w = f * TwoPi;
                m.B.im = -1.0 / (w * C1);
            }
            break;
        default:
            assert(!"element type must be checked with FindTypeError first");
            break;
    }
    return m;
}

// Calls `visit(std::integral_constant<int, T>{})` with T the element's type
// (which must be valid), so that a loop over many frequencies written in
// `visit` sees the type as a constant and its formulas without a switch:
// with `Typed(element, T)` in place of the element, the compiler runs the
// frequencies side by side.
template <typename Visit>
void VisitElementType(const CircuitElement& element, Visit&& visit) {
    switch (element.type) {
        case ShuntResistor:
            return visit(std::integral_constant<int, ShuntResistor>{});
        case SeriesResistor:
            return visit(std::integral_constant<int, SeriesResistor>{});
        case ShuntCapacitor:
            return visit(std::integral_constant<int, ShuntCapacitor>{});
        case SeriesInductor:
            return visit(std::integral_constant<int, SeriesInductor>{});
        case SeriesParallelLC:
            return visit(std::integral_constant<int, SeriesParallelLC>{});
        case ShuntSeriesLC:
            return visit(std::integral_constant<int, ShuntSeriesLC>{});
        case ShuntInductor:
            return visit(std::integral_constant<int, ShuntInductor>{});
        case SeriesCapacitor:
            return visit(std::integral_constant<int, SeriesCapacitor>{});
        default:
            assert(!"element type must be checked with FindTypeError first");
    }
}

// The element with its type as the constant `type`.
inline CircuitElement Typed(const CircuitElement& element, int type) {
    return {type, element.R, element.L1, element.C1};
}

}  // namespace vesk
