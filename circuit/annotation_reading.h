// Reads the annotation words that may follow a field's value on its line:
// "Q N [at HZ]" and "tol N%", in either order. Words that do not start with
// Q or tol end the reading and stay ignored, as a plain reader ignores the
// rest of the line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "circuit/annotation.h"
#include "circuit/circuit_keys.h"
#include "circuit/refusal.h"

namespace vesk {

struct AnnotationReading {
    Annotation annotation;
    std::optional<refused::AnnotationFault> fault;  // none when the words are well formed
    std::string_view word;                          // the word at fault, inside the line
};

// The annotations of `line` from `position` on (just after the value word)
// for a line of `field`.
AnnotationReading ReadAnnotations(std::string_view line, std::size_t position, Field field);

}  // namespace vesk
