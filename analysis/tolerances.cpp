/*
 * Picks out a ladder's toleranced values. A field counts when the section's kind reads it and its
 * tolerance is above 0, taken from the section's own tolerance or else the default for its kind.
 * FieldValue gives read and write access to the same fields, so a caller can set a value from its
 * ToleratedValue.
 */
#include "analysis/tolerances.h"

#include "network/section_values.h"

namespace vesk {

bool UsesField(const Section& section, Field field) {
    const UsedValues used = ValuesUsedBy(section.kind);
    // Field::type falls through every branch and yields false.
    return field == Field::R ? used.R : field == Field::L1 ? used.L1 : field == Field::C1 && used.C1;
}

std::optional<double> FieldTolerance(const Section& section, Field field, const ToleranceDefaults& defaults) {
    // A field's own tolerance (0 when its line gives none), else the default of its kind.
    const double own = field == Field::R ? section.tolerance.R : field == Field::L1 ? section.tolerance.L1
                                                                                   : section.tolerance.C1;
    // An explicitly exact field gives 0 and never takes the default, unlike a field whose line
    // gives no tolerance.
    if (own == Tolerances::kExactValue) return 0.0;
    // Any other own value at or below 0 falls through to the default.
    if (own > 0.0) return own;
    switch (field) {
        case Field::R:
            return defaults.R;
        case Field::L1:
            return defaults.L;
        case Field::C1:
            return defaults.C;
        case Field::type:
            break;
    }
    return std::nullopt;
}

double& FieldValue(Section& section, Field field) {
    // Any field other than R or L1, type included, maps to C1, so callers pass value fields only.
    return field == Field::R ? section.R : field == Field::L1 ? section.L1 : section.C1;
}

double FieldValue(const Section& section, Field field) {
    return field == Field::R ? section.R : field == Field::L1 ? section.L1 : section.C1;
}

std::vector<ToleratedValue> ToleratedValues(const Ladder& ladder, const ToleranceDefaults& defaults) {
    std::vector<ToleratedValue> values;
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        const Section& section = ladder.sections[i];
        for (const Field field : {Field::R, Field::L1, Field::C1}) {
            if (!UsesField(section, field)) continue;
            const auto tolerance = FieldTolerance(section, field, defaults);
            // Fields with a 0 tolerance or none are left out. For example, with defaults.R = 0.01
            // and no R tolerance on the line, a resistor's R is listed with tolerance 0.01.
            if (tolerance && *tolerance > 0.0) values.push_back({i, field, FieldValue(section, field), *tolerance});
        }
    }
    return values;
}

std::string ToleratedValueName(const ToleratedValue& value) {
    return "s" + std::to_string(value.section + 1) + "_" + std::string(Keyword(value.field));
}

}  // namespace vesk
