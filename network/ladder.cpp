#include "network/ladder.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "network/element_type.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

std::string TypeError::Message() const {
    return "type error i=" + std::to_string(index) + " type=" + std::to_string(type);
}

std::optional<TypeError> FindTypeError(const CircuitDescription& record) {
    for (int i = 0; i < record.element_count; ++i) {
        const int code = record.elements[static_cast<std::size_t>(i)].type;
        if (!IsValidElementType(code)) return TypeError{i, code};
    }
    return std::nullopt;
}

ChainMatrix ComputeElementMatrix(const CircuitElement& element, double f) {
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

namespace {

bool HasInfiniteEntry(const ChainMatrix& m) {
    for (const Complex& entry : {m.A, m.B, m.C, m.D}) {
        if (std::isinf(entry.re) || std::isinf(entry.im)) return true;
    }
    return false;
}

// A section whose impedance or admittance is infinite at f: an entry of its
// matrix is infinite, or one of its values is (which may give NaN instead).
bool IsOpenOrShort(const CircuitElement& element, double f) {
    if (std::isinf(element.R) || std::isinf(element.L1) || std::isinf(element.C1)) return true;
    return HasInfiniteEntry(ComputeElementMatrix(element, f));
}

bool HasOpenOrShortSection(const CircuitDescription& record, double f) {
    for (int i = 0; i < record.element_count; ++i) {
        if (IsOpenOrShort(record.elements[static_cast<std::size_t>(i)], f)) return true;
    }
    return false;
}

}  // namespace

Complex ComputeLadderA(const CircuitDescription& record, double f) {
    assert(record.element_count >= 0 && record.element_count <= MAX_ELEMENTS);
    if (record.element_count < 1) return Complex{1.0, 0.0};
    ChainMatrix p = ComputeElementMatrix(record.elements[0], f);
    for (int i = 1; i < record.element_count; ++i) {
        p = Multiply(p, ComputeElementMatrix(record.elements[static_cast<std::size_t>(i)], f));
    }
    // An infinite impedance or admittance (a tank or branch at resonance, an
    // infinite element value) turns the product's A into 0 * inf = NaN where
    // the ratio is in fact infinite. Only a NaN is looked at again, so every
    // finite or infinite result stays as the product gives it.
    if ((std::isnan(p.A.re) || std::isnan(p.A.im)) && std::isfinite(f) && HasOpenOrShortSection(record, f)) {
        return Complex{kInfinity, 0.0};
    }
    return p.A;
}

}  // namespace vesk
