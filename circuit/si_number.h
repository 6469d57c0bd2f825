// Numbers that the user writes outside the described file format (command-line
// options, annotations, specification lines): a decimal with an optional SI
// prefix letter, independent of the C locale.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

// A whole word: [sign] digits [. digits] [e [sign] digits], or "inf" with an
// optional sign, then at most one prefix p n u µ m k M G. The prefix moves
// the decimal exponent, so "4.7u" is the double nearest 4.7e-6, exactly what
// the text "4.7e-6" reads as; out of range gives +-infinity or a signed zero.
// Nothing when the word is empty or holds anything else.
std::optional<double> ParseSiNumber(std::string_view word);

}  // namespace vesk
