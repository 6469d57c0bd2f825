#include "network/ladder.h"

#include <cmath>
#include <limits>

#include "network/ladder_kernel.h"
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

ChainMatrix SectionMatrixAt(const Section& section, const Omega& omega) {
    ChainMatrix m;
    VisitSectionKind(section.kind, [&](auto row) {
        constexpr std::size_t kRow = decltype(row)::value;
        m = SectionMatrix<kSectionKinds[kRow].arm>(SectionEntryWithLoss<kRow>(section, omega).entry);
    });
    return m;
}

// A section whose impedance or admittance is infinite at f: an entry of its
// matrix is infinite, or one of its values is (which may give NaN instead).
bool IsOpenOrShort(const Section& section, const Omega& omega) {
    if (std::isinf(section.R) || std::isinf(section.L1) || std::isinf(section.C1)) return true;
    return HasInfiniteEntry(SectionMatrixAt(section, omega));
}

}  // namespace


std::optional<TypeError> FindTypeError(const Ladder& ladder) {
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        const int code = ladder.sections[i].kind;
        if (!IsValidElementType(code)) return TypeError{static_cast<int>(i), code};
    }
    return std::nullopt;
}

ChainMatrix ComputeElementMatrix(const Section& section, double f) { return SectionMatrixAt(section, OmegaAt(f)); }

Complex ComputeLadderA(const Ladder& ladder, double f) {
    if (ladder.sections.empty()) return Complex{1.0, 0.0};
    const Complex a = HasLoss(ladder) ? LossyProductAt<FirstRowProduct>(ladder, f).A
                                      : ProductAt<FirstRowProduct>(ladder, f).A;
    return WithOpenOrShortSections(ladder, f, a);
}

bool HasOpenOrShortSection(const Ladder& ladder, double f) {
    const Omega omega = OmegaAt(f);
    for (const Section& section : ladder.sections) {
        if (IsOpenOrShort(section, omega)) return true;
    }
    return false;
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
