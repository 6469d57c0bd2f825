#include "circuit/circuit_writer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "circuit/value_text.h"

namespace vesk {
namespace {

WriteResult NotANumber(const ValuePlace& place) { return WriteRefusal{write_refused::NotANumber{place}}; }

// Appends "keyword value" and a line feed; false for a NaN.
bool AppendValueLine(std::string& out, std::string_view keyword, double value) {
    out += keyword;
    out += ' ';
    if (!AppendValueText(out, value)) return false;
    out += '\n';
    return true;
}

}  // namespace

WriteResult WriteCircuitText(const CircuitSettings& settings, std::span<const CircuitElement> sections,
                             std::span<const double> samples) {
    if (sections.size() > static_cast<std::size_t>(MAX_ELEMENTS)) {
        return WriteRefusal{write_refused::TooManySections{MAX_ELEMENTS}};
    }
    if (samples.size() > static_cast<std::size_t>(MAX_SAMPLES)) {
        return WriteRefusal{write_refused::TooManySamples{MAX_SAMPLES}};
    }
    std::string text;
    text.reserve(160 + sections.size() * 80 + samples.size() * 24);
    for (const Setting setting : kSettings) {
        if (!AppendValueLine(text, Keyword(setting), SettingValue(settings, setting))) return NotANumber(setting);
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const CircuitElement& section = sections[i];
        text += "begin\ntype ";
        AppendTypeText(text, section.type);
        text += '\n';
        for (const Field field : {Field::R, Field::L1, Field::C1}) {
            if (!AppendValueLine(text, Keyword(field), FieldValue(section, field))) {
                return NotANumber(SectionField{static_cast<int>(i), field});
            }
        }
        text += "end\n";
    }
    if (!samples.empty()) {
        text += "begin_hakei_data\n";
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (!AppendValueText(text, samples[i])) return NotANumber(SampleAt{static_cast<int>(i)});
            text += '\n';
        }
        text += "end\n";
    }
    return text;
}

WriteResult WriteCircuitText(const CircuitDescription& record) {
    const auto sections = static_cast<std::size_t>(std::clamp(record.element_count, 0, MAX_ELEMENTS));
    const auto samples = static_cast<std::size_t>(std::clamp(record.sample_count, 0, MAX_SAMPLES));
    return WriteCircuitText(SettingsOf(record), std::span(record.elements.data(), sections),
                            std::span(record.samples.data(), samples));
}

}  // namespace vesk
