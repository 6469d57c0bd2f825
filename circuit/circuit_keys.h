// The values a circuit file names, and the keywords that name them: the six
// settings, the four fields of a section, and the samples of the waveform.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "circuit/circuit_description.h"

namespace vesk {

enum class Setting { f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period };
enum class Field { type, R, L1, C1 };

inline constexpr std::array<Setting, 6> kSettings{Setting::f_min,    Setting::f_max,      Setting::Y_max,
                                                  Setting::Y_memori, Setting::gain_hosei, Setting::sampling_period};
inline constexpr std::array<Field, 4> kFields{Field::type, Field::R, Field::L1, Field::C1};

// The keyword of the setting or field, as the file spells it.
std::string_view Keyword(Setting setting);
std::string_view Keyword(Field field);

// The six settings of a circuit file as plain values.
struct CircuitSettings {
    double f_min = 0.0;            // Hz
    double f_max = 0.0;            // Hz
    double Y_max = 0.0;            // dB
    double Y_memori = 0.0;         // dB
    double gain_hosei = 0.0;       // dB
    double sampling_period = 0.0;  // microseconds
};

double SettingValue(const CircuitSettings& settings, Setting setting);
// The field's value; the type code as a double, which holds every int exactly.
double FieldValue(const CircuitElement& section, Field field);
CircuitSettings SettingsOf(const CircuitDescription& record);

// One field of one section; `section` counts the element blocks from 0, as
// the rows of the record do.
struct SectionField {
    int section = 0;
    Field field = Field::type;

    bool operator==(const SectionField&) const = default;
};

// One sample of the waveform, counting from 0.
struct SampleAt {
    int index = 0;

    bool operator==(const SampleAt&) const = default;
};

// Which value of a circuit file something is about.
using ValuePlace = std::variant<Setting, SectionField, SampleAt>;

// Stores `value` as the setting or the field; a type code as the int the
// double holds.
void StoreSetting(CircuitSettings& settings, Setting setting, double value);
void StoreField(CircuitElement& section, Field field, double value);

// The annotation of a field's line in a section; nothing for the type.
const Annotation* NoteOf(const CircuitElement& section, Field field);
Annotation* NoteOf(CircuitElement& section, Field field);

// Stores `value` at the place in the record, as a read of a file naming it
// there would; a type code as the int the double holds.
void StoreValue(CircuitDescription& record, const ValuePlace& place, double value);

// The place in words for messages: "f_max", "C1 of section 3", "sample 12";
// sections and samples are counted from 1 there, as people count them.
std::string Describe(const ValuePlace& place);

}  // namespace vesk
