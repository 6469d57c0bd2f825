#pragma once

#include <string>

namespace vesk {

// Shortest text that reads back to the same double, independent of the C
// locale; "inf", "-inf" and "nan" for the non-finite values.
void AppendShortest(std::string& out, double value);
std::string Shortest(double value);

}  // namespace vesk
