// Which values of a ladder vary from one built filter to the next, and by how
// much: the toleranced fields and their relative tolerances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/circuit_keys.h"
#include "network/ladder_model.h"

namespace vesk {

// The tolerance of each kind of component when its section gives none.
struct ToleranceDefaults {
    std::optional<double> R;  // relative, 0.01 for 1 %
    std::optional<double> L;
    std::optional<double> C;
};

// Of the fields (circuit_keys.h) R, L1 and C1 are values; the type is not.

// True when the section's kind reads the field.
bool UsesField(const Section& section, Field field);

// The field's relative tolerance: the section's own, else the default for its
// kind of component, else none; 0 for a field its line calls exact.
std::optional<double> FieldTolerance(const Section& section, Field field, const ToleranceDefaults& defaults);

double& FieldValue(Section& section, Field field);
double FieldValue(const Section& section, Field field);

// A value that varies: section (from 0) and field, its nominal value and
// its tolerance above 0.
struct ToleratedValue {
    std::size_t section = 0;
    Field field = Field::R;
    double nominal = 0.0;
    double tolerance = 0.0;
};

// Every field a section uses whose tolerance is above 0, in file order
// (sections in order; R, L1, C1 within a section).
std::vector<ToleratedValue> ToleratedValues(const Ladder& ladder, const ToleranceDefaults& defaults);

// "s2_L1": the section counted from 1 and the field.
std::string ToleratedValueName(const ToleratedValue& value);

}  // namespace vesk
