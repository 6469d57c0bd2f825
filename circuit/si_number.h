// Numbers of Vesk's own notations (annotations, options): a plain decimal,
// optionally followed by one SI prefix letter standing for a power of ten,
// read independently of the C locale.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

// The whole text as a number: [-]digits[.digits][e[-]digits], or "inf",
// then optionally one of f p n u m k M G T. A prefixed number is the double
// nearest its decimal value: "5u" reads as the text "5e-6" does. Nothing for
// any other text (an empty one, trailing characters, "nan", a prefix after
// an exponent).
std::optional<double> ParseSiNumber(std::string_view text);

}  // namespace vesk
