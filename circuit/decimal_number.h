// Number conversions of the circuit file, independent of the C locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace vesk {

// A number read from the beginning of a word, and where the reading stopped:
// `end` is the count of characters the number took, leading white space
// included; 0 when the word does not begin with a number.
struct NumberReading {
    double value = 0.0;
    std::size_t end = 0;
};

// Like atof in the "C" locale: leading white space, then the longest beginning
// of the word that reads as [sign] digits [. digits] [exponent]; 0.0 when there
// is none. No hexadecimal, "inf" or "nan". Too large gives +-infinity, too
// small gives a signed zero.
double ParseDecimal(std::string_view word);
NumberReading ReadDecimal(std::string_view word);

// Like atoi: leading white space, [sign] digits, stopping at the first other
// character; 0 when there are no digits. Saturates at the 32-bit limits.
int ParseInteger(std::string_view word);
NumberReading ReadInteger(std::string_view word);

}  // namespace vesk
