#include "circuit/value_edit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

// The value set at `place` by one of `changes`, if any.
const double* ChangedValue(std::span<const ValueChange> changes, const EditTarget& place) {
    for (const ValueChange& change : changes) {
        if (change.target == place) return &change.value;
    }
    return nullptr;
}

// Whether `now` names what `before` names, with the same values, except
// where a change names the new value, which `now` names.
bool SameBut(const std::optional<ValueLine>& before, const std::optional<ValueLine>& now, const double* changed) {
    if (changed != nullptr) return now && SameBits(now->value, *changed);
    if (before.has_value() != now.has_value()) return false;
    return !before || SameBits(before->value, now->value);
}

bool SameValuesBut(const CircuitLayout& before, const CircuitLayout& now, std::span<const ValueChange> changes) {
    for (const Setting setting : kSettings) {
        if (!SameBut(LineOf(before, setting), LineOf(now, setting), ChangedValue(changes, setting))) return false;
    }
    if (before.sections.size() != now.sections.size()) return false;
    for (std::size_t i = 0; i < before.sections.size(); ++i) {
        for (const Field field : kFields) {
            const double* changed = ChangedValue(changes, SectionField{static_cast<int>(i), field});
            if (!SameBut(LineOf(before.sections[i], field), LineOf(now.sections[i], field), changed)) return false;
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

// Bytes [begin, end) of the text replaced by `text`: a value word, or new
// lines inserted where begin == end.
struct Splice {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool new_lines = false;  // after a value word replaced at the same place
    std::string text;
};

Splice SpliceOf(std::string_view text, const Placement& placement, std::string_view value_text) {
    if (const auto& line = placement.line) {
        if (line->word_begin != line->word_end) return {line->word_begin, line->word_end, false, std::string(value_text)};
        std::string spaced(1, ' ');
        spaced += value_text;
        return {line->keyword_end, line->keyword_end, false, std::move(spaced)};
    }
    const std::string_view line_end = LineEndOf(text);
    std::string insertion(placement.keyword);
    insertion += ' ';
    insertion += value_text;
    insertion += line_end;
    return {placement.insert_at, placement.insert_at, true, std::move(insertion)};
}

// The text with the splices made, new lines at one place in the order given.
std::string Spliced(std::string_view text, const CircuitLayout& layout, std::vector<Splice> splices) {
    std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.new_lines < b.new_lines;
    });
    std::string edited;
    edited.reserve(text.size() + 32 * splices.size());
    std::size_t copied = 0;
    bool line_ended = text.empty() || text.back() == '\n';
    for (const Splice& splice : splices) {
        edited.append(text.substr(copied, splice.begin - copied));
        // The text's last line has no line end of its own: give it one first.
        if (splice.new_lines && splice.begin == text.size() && splice.begin > layout.lines_begin && !line_ended) {
            edited += LineEndOf(text);
            line_ended = true;
        }
        edited += splice.text;
        copied = splice.end;
    }
    edited.append(text.substr(copied));
    return edited;
}

}  // namespace

// Built in place and filled after: GCC's -O3 otherwise takes parts of the
// moved refusal for uninitialised.
EditRefusal UnreadableText(const Refusal& refusal) {
    EditRefusal unreadable(std::in_place_type<edit_refused::Unreadable>);
    std::get<edit_refused::Unreadable>(unreadable).refusal = refusal;
    return unreadable;
}

ValuePlace PlaceOf(const EditTarget& target) {
    return std::visit([](const auto& t) { return ValuePlace{t}; }, target);
}

EditResult EditValue(std::string& text, const EditTarget& target, double value) {
    const ValueChange change{target, value};
    return EditValues(text, std::span(&change, 1));
}

EditResult EditValues(std::string& text, std::span<const ValueChange> requested) {
    std::vector<ValueChange> changes(requested.begin(), requested.end());
    std::vector<std::string> value_texts(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ValueChange& change = changes[i];
        if (IsTypeField(change.target)) {
            if (!IsTypeCode(change.value)) return EditRefusal{edit_refused::NotATypeCode{change.value}};
            AppendTypeText(value_texts[i], static_cast<int>(change.value));
            change.value = static_cast<double>(static_cast<int>(change.value));  // -0.0 is written, and read back, as 0
        } else if (!AppendValueText(value_texts[i], change.value)) {
            return EditRefusal{edit_refused::NotANumber{}};
        }
    }

    const ScanResult before = ScanCircuitText(text);
    if (!before.ok()) return UnreadableText(*before.refusal);
    std::vector<Splice> splices;
    splices.reserve(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (const auto* at = std::get_if<SectionField>(&changes[i].target)) {
            if (at->section < 0 || static_cast<std::size_t>(at->section) >= before.layout.sections.size()) {
                const auto count = static_cast<int>(before.layout.sections.size());
                return EditRefusal{edit_refused::NoSuchSection{at->section, count}};
            }
        }
        splices.push_back(SpliceOf(text, PlacementOf(before.layout, changes[i].target), value_texts[i]));
    }

    std::string edited = Spliced(text, before.layout, std::move(splices));
    // Checked, not assumed: where a line is longer than the reader's 1023
    // characters, a value of another length moves where the reader cuts it,
    // and the lines after the cut read differently.
    const ScanResult after = ScanCircuitText(edited);
    if (!after.ok() || !SameValuesBut(before.layout, after.layout, changes)) {
        return EditRefusal{edit_refused::LineTooLong{}};
    }
    text = std::move(edited);
    return {};
}

}  // namespace vesk
