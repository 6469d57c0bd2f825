// Number conversions of the circuit file, independent of the C locale.
#pragma once

#include <string_view>

namespace vesk {

// Like atof in the "C" locale: leading white space, then the longest beginning
// of the word that reads as [sign] digits [. digits] [exponent]; 0.0 when there
// is none. No hexadecimal, "inf" or "nan". Too large gives +-infinity, too
// small gives a signed zero.
double ParseDecimal(std::string_view word);

// Like atoi: leading white space, [sign] digits, stopping at the first other
// character; 0 when there are no digits. Saturates at the 32-bit limits.
int ParseInteger(std::string_view word);

}  // namespace vesk
