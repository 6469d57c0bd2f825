#include "network/ladder.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "network/element_matrix.h"
#include "network/element_type.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

std::optional<TypeError> FindTypeError(const CircuitDescription& record) {
    for (int i = 0; i < record.element_count; ++i) {
        const int code = record.elements[static_cast<std::size_t>(i)].type;
        if (!IsValidElementType(code)) return TypeError{i, code};
    }
    return std::nullopt;
}

ChainMatrix ComputeElementMatrix(const CircuitElement& element, double f) { return ElementMatrix(element, f); }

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
    // The first row of a product depends on the first row of the left factor
    // only: A and B are carried, with the same operations as Multiply.
    const ChainMatrix first = ComputeElementMatrix(record.elements[0], f);
    ChainMatrix p{first.A, first.B};
    for (int i = 1; i < record.element_count; ++i) {
        const ChainMatrix m = ComputeElementMatrix(record.elements[static_cast<std::size_t>(i)], f);
        p = {SumOfProducts(p.A, m.A, p.B, m.C), SumOfProducts(p.A, m.B, p.B, m.D)};
    }
    return WithOpenOrShortSections(record, f, p.A);
}

Complex WithOpenOrShortSections(const CircuitDescription& record, double f, Complex product_a) {
    // An infinite impedance or admittance (a tank or branch at resonance, an
    // infinite element value) turns the product's A into 0 * inf = NaN where
    // the ratio is in fact infinite. Only a NaN is looked at again, so every
    // finite or infinite result stays as the product gives it.
    if ((std::isnan(product_a.re) || std::isnan(product_a.im)) && std::isfinite(f) &&
        HasOpenOrShortSection(record, f)) {
        return Complex{kInfinity, 0.0};
    }
    return product_a;
}

}  // namespace vesk
