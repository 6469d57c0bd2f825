/*
 * Builds a circuit file's whole text in one string. It first checks the section and sample counts
 * against MAX_ELEMENTS and MAX_SAMPLES. It then appends the six settings, a block for each section
 * with any Q and tol annotations, and the sample block. The first NaN stops the writing and
 * returns its place instead of text. The record overload clamps the record's counts and passes
 * spans to the main overload.
 */
#include "circuit/circuit_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "circuit/si_number.h"
#include "circuit/value_text.h"

namespace vesk {
namespace {

WriteResult NotANumber(const ValuePlace& place) { return WriteRefusal{write_refused::NotANumber{place}}; }

// Appends "keyword value" and a line feed; false for a NaN.
bool AppendValueLine(std::string& out, std::string_view keyword, double value) {
    out += keyword;
    out += ' ';
    // On a NaN the keyword and blank are already in `out`, but the caller then returns a refusal
    // and drops the text.
    if (!AppendValueText(out, value)) return false;
    out += '\n';
    return true;
}

// The percentage whose reading (N / 100) gives the fraction back: the
// shortest text of fraction * 100 when it does, else more digits.
void AppendPercentText(std::string& out, double fraction) {
    std::array<char, 32> buffer{};
    // Tries the shortest form first (digits 0), then jumps to 15, 16 and 17 significant digits.
    // For example, 0.25 gives "25", and that is written as "25%" if reading it back and dividing
    // by 100 gives 0.25.
    for (int digits = 0; digits <= 17; ++digits) {
        const double percent = fraction * 100.0;
        const auto [end, error] = digits == 0 ? std::to_chars(buffer.begin(), buffer.end(), percent)
                                              : std::to_chars(buffer.begin(), buffer.end(), percent,
                                                              std::chars_format::general, digits);
        const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        // At 17 digits the text is written even when it does not read back exactly, so the loop
        // always appends something.
        if (const auto read = ParseSiNumber(text); (read && *read / 100.0 == fraction) || digits == 17) {
            out += text;
            out += '%';
            return;
        }
        if (digits == 0) digits = 14;  // then 15, 16 and 17 digits
    }
}

// The annotation words of a field line, as the reader reads them.
void AppendAnnotation(std::string& out, const Annotation& note) {
    if (note.q) {
        out += " Q ";
        AppendValueText(out, *note.q);
        if (note.q_at_hz) {
            out += " at ";
            AppendValueText(out, *note.q_at_hz);
        }
    }
    if (note.tol) {
        out += " tol ";
        AppendPercentText(out, *note.tol);
    }
}

}  // namespace

WriteResult WriteCircuitText(const CircuitSettings& settings, std::span<const CircuitElement> sections,
                             std::span<const double> samples) {
    // Both limits are checked before anything is appended, so a refusal never follows partial
    // work.
    if (sections.size() > static_cast<std::size_t>(MAX_ELEMENTS)) {
        return WriteRefusal{write_refused::TooManySections{MAX_ELEMENTS}};
    }
    if (samples.size() > static_cast<std::size_t>(MAX_SAMPLES)) {
        return WriteRefusal{write_refused::TooManySamples{MAX_SAMPLES}};
    }
    std::string text;
    // This only estimates the size; the string still grows if it is too small.
    text.reserve(160 + sections.size() * 80 + samples.size() * 24);
    for (const Setting setting : kSettings) {
        if (!AppendValueLine(text, Keyword(setting), SettingValue(settings, setting))) return NotANumber(setting);
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const CircuitElement& section = sections[i];
        text += "begin\ntype ";
        // The type is written by AppendTypeText rather than AppendValueLine, so it has no NaN
        // check and cannot refuse.
        AppendTypeText(text, section.type);
        text += '\n';
        // The type is left out here because its line was written just above.
        for (const Field field : {Field::R, Field::L1, Field::C1}) {
            if (!AppendValueLine(text, Keyword(field), FieldValue(section, field))) {
                return NotANumber(SectionField{static_cast<int>(i), field});
            }
            if (const Annotation* note = NoteOf(section, field); note && !note->empty()) {
                // This removes the line feed that AppendValueLine added, so the annotation words
                // stay on the field's line.
                text.pop_back();  // the annotation goes before the line feed
                AppendAnnotation(text, *note);
                text += '\n';
            }
        }
        text += "end\n";
    }
    // With no samples, no waveform block is written at all.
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
    // Negative counts become 0 and counts over the limits are cut to them. For example,
    // element_count -3 gives no sections, so this overload never hits the size refusals.
    const auto sections = static_cast<std::size_t>(std::clamp(record.element_count, 0, MAX_ELEMENTS));
    const auto samples = static_cast<std::size_t>(std::clamp(record.sample_count, 0, MAX_SAMPLES));
    return WriteCircuitText(SettingsOf(record), std::span(record.elements.data(), sections),
                            std::span(record.samples.data(), samples));
}

}  // namespace vesk
