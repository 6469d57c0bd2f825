// Every kind of section, described once: the arm it sits in, the entry of
// its chain matrix that it sets, that entry's formula and derivative, and
// its value at 0 Hz. The ladder's evaluations (ladder_kernel.h) read only
// this table, so a new kind of section is one more row here.
//
// A section's matrix is the identity but for one entry: a series section
// puts its impedance into B, [1 Z; 0 1]; a shunt section its admittance
// into C, [1 0; Y 1].
#pragma once

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "network/complex.h"
#include "network/ladder_model.h"
#include "network/lossy_sections.h"
#include "network/two_pi.h"

namespace vesk {

enum class Arm { kSeries, kShunt };
enum class Part { kReal, kImaginary };

struct SectionKind {
    ElementType code;
    Arm arm;
    Part part;  // of the entry that the formula gives; the other part is 0
    // The entry at w (and at 0 Hz, unless fixed_at_dc).
    double (*entry)(const Section& s, const Omega& omega);
    // d/dw of the entry. Every entry is real and constant or imaginary, so
    // the derivative is imaginary: this is its imaginary part, written with
    // the entry's own value so that it needs at most one division.
    double (*derivative)(const Section& s, const Omega& omega, double entry);
    // At 0 Hz the entry is dc_entry and its derivative 0.
    bool fixed_at_dc;
    double dc_entry;
    // The values whose Q the entry takes: with a finite one the section is
    // lossy, and `lossy` gives its complex entry and derivative
    // (lossy_sections.h). At 0 Hz a kind fixed there takes the lossy entry
    // where it is finite (a fixed loss), else dc_entry, and derivative 0.
    bool uses_L1;
    bool uses_C1;
    LossyEntry (*lossy)(const Section& s, const Omega& omega);
};

namespace section_formulas {
inline double Constant(const Section&, const Omega&, double) { return 0.0; }
}  // namespace section_formulas

inline constexpr std::array kSectionKinds{
    SectionKind{ShuntResistor, Arm::kShunt, Part::kReal,  //
                [](const Section& s, const Omega&) { return 1.0 / s.R; }, section_formulas::Constant, false, 0.0,
                false, false, lossy::Entry<ShuntResistor>},
    SectionKind{SeriesResistor, Arm::kSeries, Part::kReal,  //
                [](const Section& s, const Omega&) { return s.R; }, section_formulas::Constant, false, 0.0,
                false, false, lossy::Entry<SeriesResistor>},
    SectionKind{ShuntCapacitor, Arm::kShunt, Part::kImaginary,  // w*C1
                [](const Section& s, const Omega& o) { return o.w * s.C1; },
                [](const Section& s, const Omega&, double) { return s.C1; }, false, 0.0,
                false, true, lossy::Entry<ShuntCapacitor>},
    SectionKind{SeriesInductor, Arm::kSeries, Part::kImaginary,  // w*L1
                [](const Section& s, const Omega& o) { return o.w * s.L1; },
                [](const Section& s, const Omega&, double) { return s.L1; }, false, 0.0,
                true, false, lossy::Entry<SeriesInductor>},
    // The parallel L-C tank: -(L1/d), d = (L1*w)*C1 - 1/w, whose derivative
    // is (L1/d)*(d'/d) with d' = L1*C1 + 1/w^2. The identity at 0 Hz.
    SectionKind{SeriesParallelLC, Arm::kSeries, Part::kImaginary,
                [](const Section& s, const Omega& o) { return -(s.L1 / (((s.L1 * o.w) * s.C1) - o.inverse)); },
                [](const Section& s, const Omega& o, double entry) {
                    return -entry * ((s.L1 * s.C1 + o.inverse * o.inverse) / (((s.L1 * o.w) * s.C1) - o.inverse));
                },
                true, 0.0,
                true, true, lossy::Entry<SeriesParallelLC>},
    // The series L-C branch: -(C1/d), d = (C1*w)*L1 - 1/w, as the tank.
    SectionKind{ShuntSeriesLC, Arm::kShunt, Part::kImaginary,
                [](const Section& s, const Omega& o) { return -(s.C1 / (((s.C1 * o.w) * s.L1) - o.inverse)); },
                [](const Section& s, const Omega& o, double entry) {
                    return -entry * ((s.C1 * s.L1 + o.inverse * o.inverse) / (((s.C1 * o.w) * s.L1) - o.inverse));
                },
                true, 0.0,
                true, true, lossy::Entry<ShuntSeriesLC>},
    // -1/(w*L1), derivative 1/(w^2*L1); a large finite value at 0 Hz.
    SectionKind{ShuntInductor, Arm::kShunt, Part::kImaginary,
                [](const Section& s, const Omega& o) { return -1.0 / (o.w * s.L1); },
                [](const Section&, const Omega& o, double entry) { return -entry * o.inverse; }, true, -1e50,
                true, false, lossy::Entry<ShuntInductor>},
    // -1/(w*C1), as the shunt inductor.
    SectionKind{SeriesCapacitor, Arm::kSeries, Part::kImaginary,
                [](const Section& s, const Omega& o) { return -1.0 / (o.w * s.C1); },
                [](const Section&, const Omega& o, double entry) { return -entry * o.inverse; }, true, -1e50,
                false, true, lossy::Entry<SeriesCapacitor>},
};

// The row of a kind, as a constant the compiler sees through.
template <std::size_t kRow>
using KindRow = std::integral_constant<std::size_t, kRow>;

inline bool IsValidElementType(int code) {
    for (const SectionKind& kind : kSectionKinds) {
        if (kind.code == code) return true;
    }
    return false;
}

// visit(KindRow<kRow>{}) if `code` is the code of row kRow.
template <std::size_t kRow, typename Visit>
bool VisitIfKind(ElementType code, Visit& visit) {
    constexpr ElementType kCode = kSectionKinds[kRow].code;  // a constant, so the tests become a jump table
    if (code != kCode) return false;
    visit(KindRow<kRow>{});
    return true;
}

// Calls `visit(KindRow<row>{})` with the table row of `code`, which must be
// valid, so that a loop over many frequencies written in `visit` sees the
// kind's formulas as constants and runs the frequencies side by side.
template <typename Visit>
void VisitSectionKind(ElementType code, Visit&& visit) {
    const bool found = [&]<std::size_t... kRows>(std::index_sequence<kRows...>) {
        return (VisitIfKind<kRows>(code, visit) || ...);
    }(std::make_index_sequence<kSectionKinds.size()>{});
    assert(found && "section kinds must be checked with FindTypeError first");
    (void)found;
}

// The entry that the section of row kRow sets, as a complex number.
template <std::size_t kRow>
Complex SectionEntry(const Section& s, const Omega& omega) {
    constexpr SectionKind kind = kSectionKinds[kRow];
    double value;
    if (kind.fixed_at_dc && omega.at_dc) {
        value = kind.dc_entry;
    } else {
        value = kind.entry(s, omega);
    }
    return kind.part == Part::kReal ? Complex{value, 0.0} : Complex{0.0, value};
}

// The imaginary part of d/dw of that entry, given the entry.
template <std::size_t kRow>
double SectionEntryDerivative(const Section& s, const Omega& omega, Complex entry) {
    constexpr SectionKind kind = kSectionKinds[kRow];
    if (kind.fixed_at_dc && omega.at_dc) return 0.0;
    return kind.derivative(s, omega, kind.part == Part::kReal ? entry.re : entry.im);
}

// Whether a section of the kind takes a finite Q, so that its entry is
// complex.
inline bool HasLoss(const SectionKind& kind, const Section& s) {
    return (kind.uses_L1 && !s.L1_loss.lossless()) || (kind.uses_C1 && !s.C1_loss.lossless());
}

inline bool HasLoss(const Section& s) {
    if (s.L1_loss.lossless() && s.C1_loss.lossless()) return false;  // the common case, without the table
    for (const SectionKind& kind : kSectionKinds) {
        if (kind.code == s.kind) return HasLoss(kind, s);
    }
    return false;
}

inline bool HasLoss(const Ladder& ladder) {
    for (const Section& section : ladder.sections) {
        if (HasLoss(section)) return true;
    }
    return false;
}

// The entry of the section of row kRow and its derivative as complex
// numbers: a lossless section's as SectionEntry gives them, a lossy one's
// from its `lossy` formula.
template <std::size_t kRow>
LossyEntry SectionEntryWithLoss(const Section& s, const Omega& omega) {
    constexpr SectionKind kind = kSectionKinds[kRow];
    if (!HasLoss(kind, s)) {
        const Complex entry = SectionEntry<kRow>(s, omega);
        return {entry, {0.0, SectionEntryDerivative<kRow>(s, omega, entry)}};
    }
    LossyEntry e = kind.lossy(s, omega);
    if (kind.fixed_at_dc && omega.at_dc) {
        if (!std::isfinite(e.entry.re) || !std::isfinite(e.entry.im)) e.entry = SectionEntry<kRow>(s, omega);
        e.derivative = {0.0, 0.0};
    }
    return e;
}

// The identity with the entry in place.
template <Arm kArm>
ChainMatrix SectionMatrix(Complex entry) {
    ChainMatrix m;
    (kArm == Arm::kSeries ? m.B : m.C) = entry;
    return m;
}

}  // namespace vesk
