#include "network/section_values.h"

#include <gtest/gtest.h>

#include "network/section_kinds.h"

namespace vesk {
namespace {

// A value is read by a kind exactly when changing it changes the kind's
// entry: checked against each formula of the section table.
TEST(SectionValues, AreTheOnesEachFormulaReads) {
    Section base;
    base.R = 50.0;
    base.L1 = 1e-3;
    base.C1 = 1e-6;
    const Omega omega = OmegaAt(1234.5);
    for (const SectionKind& kind : kSectionKinds) {
        const double entry = kind.entry(base, omega);
        const auto changes = [&](double Section::*value) {
            Section changed = base;
            changed.*value *= 2.0;
            return kind.entry(changed, omega) != entry;
        };
        const UsedValues expected{changes(&Section::R), changes(&Section::L1), changes(&Section::C1)};
        EXPECT_EQ(ValuesUsedBy(kind.code), expected) << "type " << kind.code;
    }
    EXPECT_EQ(ValuesUsedBy(0), UsedValues{});
    EXPECT_EQ(ValuesUsedBy(9), UsedValues{});
}

}  // namespace
}  // namespace vesk
