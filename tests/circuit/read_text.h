// The program's own reader run on a text, as the circuit tests use it to read
// back what the writer and the value edit make.
#pragma once

#include <memory>
#include <string_view>

#include "circuit/circuit_reader.h"

namespace vesk::testing {

// Reads `text` into `record` through a file of its own.
ReadResult ReadText(std::string_view text, CircuitDescription& record);

// A record whose every setting, row field and sample holds a value of its
// own, none of which a test writes; reading into it shows which values a
// text names and which it leaves.
std::unique_ptr<CircuitDescription> PatternedRecord();

}  // namespace vesk::testing
