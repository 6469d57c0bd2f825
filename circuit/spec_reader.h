// The limit file: one limit line a line,
//   QUANTITY max|min VALUE from HZ to HZ
// with numbers as ParseSiNumber reads them; '#' starts a comment anywhere and
// blank lines are allowed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "circuit/limit_lines.h"

namespace vesk {

// Why a limit file is refused: the line (from 1), or 0 for the whole file.
struct SpecProblem {
    std::int64_t line = 0;
    std::string what;

    friend bool operator==(const SpecProblem&, const SpecProblem&) = default;
};

using SpecReading = std::variant<LimitFile, SpecProblem>;

// The first problem in file order refuses the whole text; a text without a
// limit line is refused too.
SpecReading ParseLimitFile(std::string_view text);

// The file at `path`, or why it cannot be read.
SpecReading ReadLimitFile(const std::string& path);

// "SPEC:LINE: what" (or "SPEC: what" for the whole file), SPEC the path.
std::string SpecProblemText(const std::string& path, const SpecProblem& problem);

}  // namespace vesk
