#include "circuit/value_edit.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "circuit/circuit_layout.h"
#include "circuit/value_text.h"

namespace vesk {
namespace {

bool IsTypeCode(double value) {
    return value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

bool IsTypeField(const EditTarget& target) {
    const auto* at = std::get_if<SectionField>(&target);
    return at != nullptr && at->field == Field::type;
}

// The line end of the text's first line; a line feed when it has none.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t feed = text.find('\n');
    return feed != std::string_view::npos && feed > 0 && text[feed - 1] == '\r' ? "\r\n" : "\n";
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Whether `now` names what `before` names, with the same values, except at
// the target, which `now` names with `value`.
bool SameBut(const std::optional<ValueLine>& before, const std::optional<ValueLine>& now, bool is_target,
             double value) {
    if (is_target) return now && SameBits(now->value, value);
    if (before.has_value() != now.has_value()) return false;
    return !before || SameBits(before->value, now->value);
}

bool SameValuesBut(const CircuitLayout& before, const CircuitLayout& now, const EditTarget& target, double value) {
    for (const Setting setting : kSettings) {
        const auto* edited = std::get_if<Setting>(&target);
        const bool is_target = edited != nullptr && *edited == setting;
        if (!SameBut(LineOf(before, setting), LineOf(now, setting), is_target, value)) return false;
    }
    if (before.sections.size() != now.sections.size()) return false;
    for (std::size_t i = 0; i < before.sections.size(); ++i) {
        for (const Field field : kFields) {
            const auto* edited = std::get_if<SectionField>(&target);
            const bool is_target =
                edited != nullptr && static_cast<std::size_t>(edited->section) == i && edited->field == field;
            if (!SameBut(LineOf(before.sections[i], field), LineOf(now.sections[i], field), is_target, value)) {
                return false;
            }
        }
    }
    if (before.samples.size() != now.samples.size()) return false;
    for (std::size_t i = 0; i < before.samples.size(); ++i) {
        if (!SameBits(before.samples[i], now.samples[i])) return false;
    }
    return true;
}

struct Placement {
    const std::optional<ValueLine>& line;  // the line the reader takes the value from, if any
    std::size_t insert_at;                 // where a new line goes otherwise
    std::string_view keyword;
};

Placement PlacementOf(const CircuitLayout& layout, const EditTarget& target) {
    if (const auto* setting = std::get_if<Setting>(&target)) {
        return {LineOf(layout, *setting), layout.after_leading_comments, Keyword(*setting)};
    }
    const auto& at = std::get<SectionField>(target);
    const SectionLines& section = layout.sections[static_cast<std::size_t>(at.section)];
    return {LineOf(section, at.field), section.end_line, Keyword(at.field)};
}

// The text with the value word replaced, or with a line inserted.
std::string Edited(std::string_view text, const CircuitLayout& layout, const Placement& placement,
                   std::string_view value_text) {
    std::string edited(text);
    if (const auto& line = placement.line) {
        if (line->word_begin == line->word_end) {
            edited.insert(line->keyword_end, " " + std::string(value_text));
        } else {
            edited.replace(line->word_begin, line->word_end - line->word_begin, value_text);
        }
        return edited;
    }
    const std::string_view line_end = LineEndOf(text);
    std::string insertion;
    // The text's last line has no line end of its own: give it one first.
    const std::size_t at = placement.insert_at;
    if (at == text.size() && at > layout.lines_begin && text.back() != '\n') insertion += line_end;
    insertion += placement.keyword;
    insertion += ' ';
    insertion += value_text;
    insertion += line_end;
    edited.insert(at, insertion);
    return edited;
}

}  // namespace

ValuePlace PlaceOf(const EditTarget& target) {
    return std::visit([](const auto& t) { return ValuePlace{t}; }, target);
}

EditResult EditValue(std::string& text, const EditTarget& target, double value) {
    std::string value_text;
    if (IsTypeField(target)) {
        if (!IsTypeCode(value)) {
            return EditRefusal{edit_refused::NotATypeCode{value}};
        }
        AppendTypeText(value_text, static_cast<int>(value));
        value = static_cast<double>(static_cast<int>(value));  // -0.0 is written, and read back, as 0
    } else if (!AppendValueText(value_text, value)) {
        return EditRefusal{edit_refused::NotANumber{}};
    }

    ScanResult before = ScanCircuitText(text);
    if (!before.ok()) return EditRefusal{edit_refused::Unreadable{std::move(*before.refusal)}};
    if (const auto* at = std::get_if<SectionField>(&target)) {
        if (at->section < 0 || static_cast<std::size_t>(at->section) >= before.layout.sections.size()) {
            const auto count = static_cast<int>(before.layout.sections.size());
            return EditRefusal{edit_refused::NoSuchSection{at->section, count}};
        }
    }

    std::string edited = Edited(text, before.layout, PlacementOf(before.layout, target), value_text);
    // Checked, not assumed: where a line is longer than the reader's 1023
    // characters, a value of another length moves where the reader cuts it,
    // and the lines after the cut read differently.
    const ScanResult after = ScanCircuitText(edited);
    if (!after.ok() || !SameValuesBut(before.layout, after.layout, target, value)) {
        return EditRefusal{edit_refused::LineTooLong{}};
    }
    text = std::move(edited);
    return {};
}

}  // namespace vesk
