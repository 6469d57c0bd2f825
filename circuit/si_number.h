// Numbers that the user writes outside the described file format (command-line
// options, annotations, limit file lines): a decimal with an optional SI
// prefix letter, independent of the C locale.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

// A whole word: [-] digits [. digits] [e [sign] digits], or [-]inf; or
// [-] digits [. digits] and one prefix f p n u µ m k M G T, which stands for
// the decimal exponent, so "4.7u" is the double nearest 4.7e-6, exactly what
// the text "4.7e-6" reads as. Out of range gives +-infinity or a signed zero.
// Nothing when the word is empty or holds anything else.
std::optional<double> ParseSiNumber(std::string_view word);

}  // namespace vesk
