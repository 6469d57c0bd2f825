/*
 * Collects warnings for value words read only in part. NoteValue and NoteSample decide whether a
 * word is noted; Add keeps the first kMostKept with their line, keyword, word and value and only
 * counts the rest; AppendTo turns both into Warning entries.
 */
#include "circuit/number_notes.h"

#include <string>

namespace vesk {
namespace {

// A file saved with carriage returns ends each word of a line's end with one.
std::string_view WithoutCarriageReturn(std::string_view word) {
    if (word.ends_with('\r')) word.remove_suffix(1);
    return word;
}

}  // namespace

void NumberNotes::NoteValue(std::int64_t line_number, std::string_view keyword, std::string_view word,
                            NumberReading reading) {
    word = WithoutCarriageReturn(word);
    // An empty word is a keyword with no value; it is noted even though a reading ending at 0
    // covers all of it, unlike in NoteSample.
    if (word.empty() || reading.end != word.size()) Add(line_number, keyword, word, reading.value);
}

void NumberNotes::NoteSample(std::int64_t line_number, std::string_view word, NumberReading reading) {
    word = WithoutCarriageReturn(word);
    if (reading.end != word.size()) Add(line_number, {}, word, reading.value);
}

void NumberNotes::Add(std::int64_t line_number, std::string_view keyword, std::string_view word, double value) {
    // For example, 150 such words keep 100 entries and set more_ to 50, reported as one
    // MoreNumberWords{50}.
    if (kept_.size() >= kMostKept) {
        ++more_;
        return;
    }
    kept_.push_back({line_number, std::string(keyword), std::string(word), value});
}

void NumberNotes::AppendTo(std::vector<Warning>& warnings) const {
    warnings.insert(warnings.end(), kept_.begin(), kept_.end());
    if (more_ > 0) warnings.emplace_back(warned::MoreNumberWords{more_});
}

}  // namespace vesk
