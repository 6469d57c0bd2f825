#include "circuit/circuit_keys.h"

namespace vesk {

// Each return is the word the circuit file uses for that setting. The empty view after the switch
// is returned only for a value outside the enum.
std::string_view Keyword(Setting setting) {
    switch (setting) {
        case Setting::f_min: return "f_min";
        case Setting::f_max: return "f_max";
        case Setting::Y_max: return "Y_max";
        case Setting::Y_memori: return "Y_memori";
        case Setting::gain_hosei: return "gain_hosei";
        case Setting::sampling_period: return "sampling_period";
    }
    return {};
}

std::string_view Keyword(Field field) {
    switch (field) {
        case Field::type: return "type";
        case Field::R: return "R";
        case Field::L1: return "L1";
        case Field::C1: return "C1";
    }
    return {};
}

// SettingValue and FieldValue read the member named by the key. StoreSetting and StoreField write
// it.
double SettingValue(const CircuitSettings& settings, Setting setting) {
    switch (setting) {
        case Setting::f_min: return settings.f_min;
        case Setting::f_max: return settings.f_max;
        case Setting::Y_max: return settings.Y_max;
        case Setting::Y_memori: return settings.Y_memori;
        case Setting::gain_hosei: return settings.gain_hosei;
        case Setting::sampling_period: return settings.sampling_period;
    }
    return 0.0;
}

double FieldValue(const CircuitElement& section, Field field) {
    switch (field) {
        // The integer type code comes back as a double, so one return type serves every field.
        case Field::type: return static_cast<double>(section.type);
        case Field::R: return section.R;
        case Field::L1: return section.L1;
        case Field::C1: return section.C1;
    }
    return 0.0;
}

CircuitSettings SettingsOf(const CircuitDescription& record) {
    return {record.f_min, record.f_max, record.Y_max, record.Y_memori, record.gain_hosei, record.sampling_period};
}

void StoreSetting(CircuitSettings& settings, Setting setting, double value) {
    switch (setting) {
        case Setting::f_min: settings.f_min = value; break;
        case Setting::f_max: settings.f_max = value; break;
        case Setting::Y_max: settings.Y_max = value; break;
        case Setting::Y_memori: settings.Y_memori = value; break;
        case Setting::gain_hosei: settings.gain_hosei = value; break;
        case Setting::sampling_period: settings.sampling_period = value; break;
    }
}

void StoreField(CircuitElement& section, Field field, double value) {
    switch (field) {
        // The cast truncates toward zero, so 4.0 stores 4. The grammar reads a type as a whole
        // number.
        case Field::type: section.type = static_cast<int>(value); break;
        case Field::R: section.R = value; break;
        case Field::L1: section.L1 = value; break;
        case Field::C1: section.C1 = value; break;
    }
}

// A type line carries no annotation, so its note is null. R, L1 and C1 each have their own note.
const Annotation* NoteOf(const CircuitElement& section, Field field) {
    switch (field) {
        case Field::type: return nullptr;
        case Field::R: return &section.R_note;
        case Field::L1: return &section.L1_note;
        case Field::C1: return &section.C1_note;
    }
    return nullptr;
}

Annotation* NoteOf(CircuitElement& section, Field field) {
    // The non-const overload reuses the const switch and casts the result back to mutable.
    return const_cast<Annotation*>(NoteOf(static_cast<const CircuitElement&>(section), field));
}

void StoreValue(CircuitDescription& record, const ValuePlace& place, double value) {
    if (const auto* setting = std::get_if<Setting>(&place)) {
        // The setting's enum value indexes this array, so the order of the pointers must follow
        // Setting's numbering from f_min to sampling_period.
        double* const settings[] = {&record.f_min,    &record.f_max,      &record.Y_max,
                                    &record.Y_memori, &record.gain_hosei, &record.sampling_period};
        *settings[static_cast<std::size_t>(*setting)] = value;
    } else if (const auto* at = std::get_if<SectionField>(&place)) {
        // at() throws std::out_of_range when a section or sample index is at or beyond
        // MAX_ELEMENTS or MAX_SAMPLES, rather than writing past the array.
        StoreField(record.elements.at(static_cast<std::size_t>(at->section)), at->field, value);
    } else {
        record.samples.at(static_cast<std::size_t>(std::get<SampleAt>(place).index)) = value;
    }
}

// Builds the name of a value's place for a message. Sections and samples are stored counted from 0
// but shown counted from 1, so SectionField{2, C1} reads "C1 of section 3" and SampleAt{0} reads
// "sample 1".
std::string Describe(const ValuePlace& place) {
    struct Words {
        std::string operator()(Setting setting) const { return std::string(Keyword(setting)); }
        std::string operator()(SectionField at) const {
            return std::string(Keyword(at.field)) + " of section " + std::to_string(at.section + 1);
        }
        std::string operator()(SampleAt at) const { return "sample " + std::to_string(at.index + 1); }
    };
    return std::visit(Words{}, place);
}

}  // namespace vesk
