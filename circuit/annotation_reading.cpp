/*
 * Reads the optional words after a field's value: the grammar gives ReadAnnotations the line and
 * the position just past the value, and a one-use reader loops over keywords, filling an
 * Annotation. The reading stops at the first word that is neither Q nor tol, or at the first
 * fault. On a fault, the result keeps whatever was read before it, together with the fault and the
 * word that caused it.
 */
#include "circuit/annotation_reading.h"

#include <cmath>

#include "circuit/extract_token.h"
#include "circuit/si_number.h"

namespace vesk {
namespace {

using refused::AnnotationFault;

// The next word from `position`, without the carriage return that ends the
// last word of a CR LF line.
Token NextWord(std::string_view line, std::size_t position) {
    Token token = ExtractToken(line, position);
    if (token.word.ends_with('\r')) token.word.remove_suffix(1);
    return token;
}

class AnnotationReader {
public:
    AnnotationReader(std::string_view line, Field field) : line_(line), field_(field) {}

    // Each pass starts at `position`, which ReadQ and ReadTolerance move past the words they
    // consume. A word that is not a keyword ends the reading without a fault.
    AnnotationReading Read(std::size_t position) {
        while (true) {
            const Token keyword = NextWord(line_, position);
            if (keyword.word == "Q") {
                if (!ReadQ(keyword, position)) return reading_;
            } else if (keyword.word == "tol") {
                if (!ReadTolerance(keyword, position)) return reading_;
            } else {
                return reading_;
            }
        }
    }

private:
    bool Fail(AnnotationFault fault, std::string_view word) {
        reading_.fault = fault;
        reading_.word = word;
        return false;
    }

    // The number after `keyword`, or a failure naming what is wrong.
    std::optional<double> NumberAfter(const Token& keyword, std::size_t& position) {
        const Token word = NextWord(line_, keyword.end);
        position = word.end;
        if (word.word.empty()) {
            Fail(AnnotationFault::kMissingNumber, keyword.word);
            return std::nullopt;
        }
        const auto number = ParseSiNumber(word.word);
        if (!number) Fail(AnnotationFault::kNotANumber, word.word);
        number_word_ = word.word;
        return number;
    }

    bool ReadQ(const Token& keyword, std::size_t& position) {
        // A repeated Q is refused, not overwritten, so "Q 50 Q 60" fails at the second Q.
        if (field_ != Field::L1 && field_ != Field::C1) return Fail(AnnotationFault::kQNotOnThisField, keyword.word);
        Annotation& note = reading_.annotation;
        if (note.q) return Fail(AnnotationFault::kRepeated, keyword.word);
        const auto q = NumberAfter(keyword, position);
        if (!q) return false;
        // The negated test also refuses NaN. Infinity passes, since an infinite Q means lossless.
        if (!(*q > 0.0)) return Fail(AnnotationFault::kQNotAboveZero, number_word_);
        note.q = *q;
        const Token at = NextWord(line_, position);
        // `position` stays before a word that is not "at", so the next pass of Read takes that
        // word as a keyword.
        if (at.word != "at") return true;
        const auto hz = NumberAfter(at, position);
        if (!hz) return false;
        if (!(*hz > 0.0) || std::isinf(*hz)) return Fail(AnnotationFault::kAtNotAboveZero, number_word_);
        note.q_at_hz = *hz;
        return true;
    }

    bool ReadTolerance(const Token& keyword, std::size_t& position) {
        if (field_ == Field::type) return Fail(AnnotationFault::kTolNotOnType, keyword.word);
        Annotation& note = reading_.annotation;
        if (note.tol) return Fail(AnnotationFault::kRepeated, keyword.word);
        const Token word = NextWord(line_, keyword.end);
        position = word.end;
        if (word.word.empty()) return Fail(AnnotationFault::kMissingNumber, keyword.word);
        if (!word.word.ends_with('%')) return Fail(AnnotationFault::kTolNotPercent, word.word);
        const auto percent = ParseSiNumber(word.word.substr(0, word.word.size() - 1));
        if (!percent) return Fail(AnnotationFault::kNotANumber, word.word);
        // The allowed range is 0 up to, but not including, 100, and NaN is refused. Example: "tol
        // 2%" reads 2 and stores 0.02, while "tol 100%" is refused.
        if (!(*percent >= 0.0 && *percent < 100.0)) return Fail(AnnotationFault::kTolOutOfRange, word.word);
        note.tol = *percent / 100.0;
        return true;
    }

    std::string_view line_;
    Field field_;
    AnnotationReading reading_;
    std::string_view number_word_;
};

}  // namespace

AnnotationReading ReadAnnotations(std::string_view line, std::size_t position, Field field) {
    return AnnotationReader(line, field).Read(position);
}

}  // namespace vesk
