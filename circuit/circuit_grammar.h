// The rules of a circuit file, line by line, written once for every reader
// of the format: which first word is allowed where (the top level, an
// element block, a waveform data block), the comments, the keywords, how a
// value word is read, the limits on element blocks and samples, and the line
// numbers that refusals carry.
//
// CircuitGrammar takes the lines one by one and tells a handler what each
// one names; the handler decides what to keep (the reader stores values, the
// layout scan notes where they stand). A handler has these members:
//
//   void Comment();                                      // a top-level comment line
//   void SettingLine(Setting setting, const KeyedValue& value);
//   void SectionBegin(std::int64_t line_number);         // a "begin" line
//   void FieldLine(Field field, const KeyedValue& value);  // with the line's annotations
//   void SectionEnd();                                   // the block's "end" line
//   void SamplesBegin();                                 // a "begin_hakei_data" line
//   void Sample(int index, double value);                // counted from 0 in its block
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "circuit/annotation.h"
#include "circuit/annotation_reading.h"
#include "circuit/circuit_description.h"
#include "circuit/circuit_keys.h"
#include "circuit/decimal_number.h"
#include "circuit/extract_token.h"
#include "circuit/number_notes.h"
#include "circuit/refusal.h"

namespace vesk {

// The value a keyword line names.
struct KeyedValue {
    std::size_t keyword_end = 0;  // in the line, just after the keyword
    std::string_view word;        // the value word, inside the line; empty (and
                                  // after any blanks) when the line has none
    double value = 0.0;           // as the reader reads it; a type code as a double
    std::size_t read_end = 0;     // in the word, where the reading stopped
    std::int64_t line_number = 0;  // of the line, counted from 1
    Annotation note{};            // a field's annotation words after the value; none for a setting
};

namespace grammar {

inline std::optional<Setting> SettingNamed(std::string_view word) {
    for (const Setting setting : kSettings) {
        if (word == Keyword(setting)) return setting;
    }
    return std::nullopt;
}

inline std::optional<Field> FieldNamed(std::string_view word) {
    for (const Field field : kFields) {
        if (word == Keyword(field)) return field;
    }
    return std::nullopt;
}

// The word after the keyword, read as a decimal, or as a whole number for a
// section's type.
inline KeyedValue ValueAfter(std::string_view line, const Token& keyword, bool integer) {
    const Token word = ExtractToken(line, keyword.end);
    const NumberReading reading = integer ? ReadInteger(word.word) : ReadDecimal(word.word);
    return {keyword.end, word.word, reading.value, reading.end, 0};
}

}  // namespace grammar

template <typename Handler>
class CircuitGrammar {
public:
    explicit CircuitGrammar(Handler& handler) : handler_(handler) {}

    // Takes the next line, its line feed included when it has one, as the
    // reader splits the file. False when the line is refused; refusal() then
    // says why, and no line may follow.
    bool Take(std::string_view line) {
        ++line_number_;
        const Token first = ExtractToken(line, 0);
        switch (region_) {
            case Region::TopLevel: return TopLevelLine(line, first);
            case Region::ElementBlock: return ElementLine(line, first);
            case Region::SampleBlock: return SampleLine(first);
        }
        return true;
    }

    const Refusal& refusal() const { return *refusal_; }

    // The samples of the last waveform data block so far; 0 before any.
    int samples_in_last_block() const { return samples_; }

    // The value words so far that are not wholly a number.
    const NumberNotes& number_notes() const { return notes_; }

private:
    enum class Region { TopLevel, ElementBlock, SampleBlock };

    bool Refuse(Refusal refusal) {
        refusal_ = std::move(refusal);
        return false;
    }

    // Out of the line loop's way: a refusal ends the read.
    [[gnu::cold, gnu::noinline]] bool Malformed(std::string_view line, refused::LineFault fault) {
        const int section = region_ == Region::ElementBlock ? sections_ : 0;
        return Refuse(refused::MalformedLine{line_number_, std::string(line), fault, section});
    }

    // Out of the line loop's way as well.
    [[gnu::cold, gnu::noinline]] bool BadAnnotation(std::string_view line, Field field,
                                                    const AnnotationReading& reading) {
        return Refuse(refused::BadAnnotation{line_number_, std::string(line), std::string(Keyword(field)),
                                             *reading.fault, std::string(reading.word)});
    }

    KeyedValue NotedValue(std::string_view line, const Token& keyword, bool integer) {
        KeyedValue value = grammar::ValueAfter(line, keyword, integer);
        value.line_number = line_number_;
        notes_.NoteValue(line_number_, keyword.word, value.word, {value.value, value.read_end});
        return value;
    }

    bool TopLevelLine(std::string_view line, const Token& first) {
        if (!line.empty() && line.front() == '#') {
            handler_.Comment();
            return true;
        }
        if (const auto setting = grammar::SettingNamed(first.word)) {
            handler_.SettingLine(*setting, NotedValue(line, first, false));
            return true;
        }
        if (first.word == "begin") {
            if (sections_ >= MAX_ELEMENTS) return Refuse(refused::TooManyElements{MAX_ELEMENTS, line_number_});
            ++sections_;
            handler_.SectionBegin(line_number_);
            region_ = Region::ElementBlock;
            return true;
        }
        if (first.word == "begin_hakei_data") {
            samples_ = 0;
            handler_.SamplesBegin();
            region_ = Region::SampleBlock;
            return true;
        }
        return Malformed(line, TopLevelFault(first));
    }

    // A line of blanks, with a carriage return at its end or not.
    static bool IsBlank(const Token& first) { return first.word.empty() || first.word == "\r"; }

    static refused::LineFault TopLevelFault(const Token& first) {
        if (IsBlank(first)) return refused::LineFault::kBlankLine;
        if (first.word.front() == '#') return refused::LineFault::kIndentedComment;
        if (first.word == "end") return refused::LineFault::kEndOutsideBlock;
        return refused::LineFault::kUnknownWord;
    }

    static refused::LineFault SectionFault(const Token& first) {
        if (IsBlank(first)) return refused::LineFault::kBlankInSection;
        if (first.word.front() == '#') return refused::LineFault::kCommentInSection;
        if (first.word == "begin") return refused::LineFault::kBeginInSection;
        return refused::LineFault::kUnknownField;
    }

    bool ElementLine(std::string_view line, const Token& first) {
        if (const auto field = grammar::FieldNamed(first.word)) {
            KeyedValue value = NotedValue(line, first, *field == Field::type);
            // The annotations follow the value word, or the keyword when the line has no value.
            const std::size_t value_end =
                value.word.empty() ? value.keyword_end
                                   : static_cast<std::size_t>(value.word.data() - line.data()) + value.word.size();
            AnnotationReading reading = ReadAnnotations(line, value_end, *field);
            if (reading.fault) return BadAnnotation(line, *field, reading);
            value.note = reading.annotation;
            handler_.FieldLine(*field, value);
            return true;
        }
        if (first.word == "end") {
            handler_.SectionEnd();
            region_ = Region::TopLevel;
            return true;
        }
        return Malformed(line, SectionFault(first));
    }

    bool SampleLine(const Token& first) {
        if (first.word == "end") {
            region_ = Region::TopLevel;
            return true;
        }
        if (samples_ >= MAX_SAMPLES) return Refuse(refused::TooManySamples{MAX_SAMPLES, line_number_});
        const NumberReading reading = ReadDecimal(first.word);
        handler_.Sample(samples_++, reading.value);
        if (reading.end != first.word.size()) notes_.NoteSample(line_number_, first.word, reading);
        return true;
    }

    Handler& handler_;
    Region region_ = Region::TopLevel;
    int sections_ = 0;  // element blocks begun
    int samples_ = 0;   // in the current (or last) waveform data block
    std::int64_t line_number_ = 0;  // of the last line taken, counted from 1
    std::optional<Refusal> refusal_;
    NumberNotes notes_;
};

}  // namespace vesk
