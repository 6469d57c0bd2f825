// The value words of a file that are not wholly a number, as the reader
// meets them: the first ones kept with their line, the rest only counted, so
// that a long block of such words costs no more than counting them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "circuit/decimal_number.h"
#include "circuit/refusal.h"

namespace vesk {

class NumberNotes {
public:
    // The most words told one by one.
    static constexpr std::size_t kMostKept = 100;

    // Notes the word after a keyword unless the reading took all of it (a
    // line's carriage return at its end aside); a keyword alone is noted too.
    void NoteValue(std::int64_t line_number, std::string_view keyword, std::string_view word, NumberReading reading);
    // Notes a sample line's word likewise; a blank line is no word to note.
    void NoteSample(std::int64_t line_number, std::string_view word, NumberReading reading);

    // The words kept, then how many more there were, if any.
    void AppendTo(std::vector<Warning>& warnings) const;

private:
    void Add(std::int64_t line_number, std::string_view keyword, std::string_view word, double value);

    std::vector<warned::NumberWord> kept_;
    std::int64_t more_ = 0;
};

}  // namespace vesk
