// The keywords inductor_q, capacitor_q and ideal of the analyses: what the
// command line's --inductor-q, --capacitor-q and --ideal do to a file's
// sections, done to a circuit's.
#pragma once

#include <optional>
#include <tuple>
#include <variant>

#include "analysis/circuit_values.h"
#include "python/circuit_object.h"

namespace vesk::python {

// A default Q as the caller gives it: Q alone, or (Q, the frequency in Hz
// where it holds); None for no default.
using QArgument = std::optional<std::variant<double, std::tuple<double, double>>>;

// The part options of the keywords. Raises ValueError, with the command
// line's message, for a Q that is not above 0 or a frequency that is not
// finite above 0, and for ideal together with a default Q.
PartOptions PartOptionsOf(const QArgument& inductor_q, const QArgument& capacitor_q, bool ideal);

// Sets the losses of the ladder, the values of `circuit`, as the options
// set those of a file's sections: with ideal every part lossless and exact;
// else each default Q for every L1 or C1 that has none of its own, that is
// whose Q is inf unless the file's line gave that Q.
void ApplyPartOptions(const CircuitObject& circuit, const PartOptions& parts, Ladder& ladder);

}  // namespace vesk::python
