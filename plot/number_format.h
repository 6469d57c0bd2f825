// printf-style number texts for labels and captions, independent of the C
// locale.
#pragma once

#include <string>

namespace vesk {

// The text printf gives for "%<width>.<precision>f": the value rounded to
// `precision` decimals exactly as printf rounds it, padded on the left with
// blanks to at least `width` characters; "nan", "inf" and "-inf" for the
// values that are not finite. "%3.1f" is (1, 3); "%1f" is (6, 1).
std::string FormatFixed(double value, int precision, int width);

// The text printf gives for " %d".
std::string FormatBlankInteger(int value);

}  // namespace vesk
