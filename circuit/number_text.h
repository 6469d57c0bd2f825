// Numbers as the program writes them (CSV, Touchstone, messages): the
// shortest text that reads back to the same double, independent of the C
// locale, as the circuit file is read independently of it.
#pragma once

#include <cstddef>
#include <string>

namespace vesk {

// The most characters the shortest text of a double takes.
inline constexpr std::size_t kShortestChars = 24;

// Shortest text that reads back to the same double, independent of the C
// locale; "inf", "-inf" and "nan" for the non-finite values. WriteShortest
// writes it at `out`, which has room for kShortestChars, and returns its end.
char* WriteShortest(char* out, double value);
void AppendShortest(std::string& out, double value);
std::string Shortest(double value);

}  // namespace vesk
