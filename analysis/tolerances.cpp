#include "analysis/tolerances.h"

namespace vesk {

bool UsesField(const Section& section, Field field) {
    switch (section.kind) {
        case ShuntResistor:
        case SeriesResistor:
            return field == Field::kR;
        case ShuntCapacitor:
        case SeriesCapacitor:
            return field == Field::kC1;
        case SeriesInductor:
        case ShuntInductor:
            return field == Field::kL1;
        case SeriesParallelLC:
        case ShuntSeriesLC:
            return field != Field::kR;
    }
    return false;
}

std::optional<double> FieldTolerance(const Section& section, Field field, const ToleranceDefaults& defaults) {
    if (section.tolerance) return section.tolerance;
    switch (field) {
        case Field::kR:
            return defaults.R;
        case Field::kL1:
            return defaults.L;
        case Field::kC1:
            return defaults.C;
    }
    return std::nullopt;
}

double& FieldValue(Section& section, Field field) {
    return field == Field::kR ? section.R : field == Field::kL1 ? section.L1 : section.C1;
}

double FieldValue(const Section& section, Field field) {
    return field == Field::kR ? section.R : field == Field::kL1 ? section.L1 : section.C1;
}

const char* FieldName(Field field) { return field == Field::kR ? "R" : field == Field::kL1 ? "L1" : "C1"; }

std::vector<ToleratedValue> ToleratedValues(const Ladder& ladder, const ToleranceDefaults& defaults) {
    std::vector<ToleratedValue> values;
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        const Section& section = ladder.sections[i];
        for (const Field field : {Field::kR, Field::kL1, Field::kC1}) {
            if (!UsesField(section, field)) continue;
            const auto tolerance = FieldTolerance(section, field, defaults);
            if (tolerance && *tolerance > 0.0) values.push_back({i, field, FieldValue(section, field), *tolerance});
        }
    }
    return values;
}

std::string ToleratedValueName(const ToleratedValue& value) {
    return "s" + std::to_string(value.section + 1) + "_" + FieldName(value.field);
}

}  // namespace vesk
