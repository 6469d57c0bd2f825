// Values as a circuit file holds them: each number the shortest text that the
// reader reads back to the same double, an infinity as 1e999 or -1e999 (the
// reader takes a number too large for a double as infinity), a type code as a
// plain integer. A NaN has no text the reader would read back.
#pragma once

#include <string>

namespace vesk {

// Appends the text of `value`; false, with nothing appended, for a NaN.
bool AppendValueText(std::string& out, double value);

void AppendTypeText(std::string& out, int type);

}  // namespace vesk
