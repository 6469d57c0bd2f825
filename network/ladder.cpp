#include "network/ladder.h"

#include <cmath>
#include <limits>

#include "network/ladder_sweep.h"
#include "network/section_kinds.h"

namespace vesk {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool HasInfiniteEntry(const ChainMatrix& m) {
    for (const Complex& entry : {m.A, m.B, m.C, m.D}) {
        if (std::isinf(entry.re) || std::isinf(entry.im)) return true;
    }
    return false;
}

// A section whose impedance or admittance is infinite at f: an entry of its
// matrix is infinite, or one of its values is (which may give NaN instead).
bool IsOpenOrShort(const Section& section, double f) {
    if (std::isinf(section.R) || std::isinf(section.L1) || std::isinf(section.C1)) return true;
    return HasInfiniteEntry(ComputeElementMatrix(section, f));
}

bool HasOpenOrShortSection(const Ladder& ladder, double f) {
    for (const Section& section : ladder.sections) {
        if (IsOpenOrShort(section, f)) return true;
    }
    return false;
}

}  // namespace

std::string TypeError::Message() const {
    return "type error i=" + std::to_string(index) + " type=" + std::to_string(type);
}

std::optional<TypeError> FindTypeError(const Ladder& ladder) {
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        const int code = ladder.sections[i].kind;
        if (!IsValidElementType(code)) return TypeError{static_cast<int>(i), code};
    }
    return std::nullopt;
}

ChainMatrix ComputeElementMatrix(const Section& section, double f) {
    ChainMatrix m;
    VisitSectionKind(section.kind, [&](auto row) {
        constexpr std::size_t kRow = decltype(row)::value;
        m = SectionMatrix<kSectionKinds[kRow].arm>(SectionEntry<kRow>(section, OmegaAt(f)));
    });
    return m;
}

Complex ComputeLadderA(const Ladder& ladder, double f) {
    Complex a;
    ComputeLadderASweep(ladder, std::span(&f, 1), std::span(&a, 1));
    return a;
}

Complex WithOpenOrShortSections(const Ladder& ladder, double f, Complex product_a) {
    // An infinite impedance or admittance (a tank or branch at resonance, an
    // infinite element value) turns the product's A into 0 * inf = NaN where
    // the ratio is in fact infinite. Only a NaN is looked at again, so every
    // finite or infinite result stays as the product gives it.
    if ((std::isnan(product_a.re) || std::isnan(product_a.im)) && std::isfinite(f) &&
        HasOpenOrShortSection(ladder, f)) {
        return Complex{kInfinity, 0.0};
    }
    return product_a;
}

}  // namespace vesk
