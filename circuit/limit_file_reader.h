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
struct LimitFileProblem {
    std::int64_t line = 0;
    std::string what;

    friend bool operator==(const LimitFileProblem&, const LimitFileProblem&) = default;
};

using LimitFileReading = std::variant<LimitFile, LimitFileProblem>;

// The first problem in file order refuses the whole text; a text without a
// limit line is refused too.
LimitFileReading ParseLimitFile(std::string_view text);

// The file at `path`, or why it cannot be read.
LimitFileReading ReadLimitFile(const std::string& path);

// "SPEC:LINE: what" (or "SPEC: what" for the whole file), SPEC the path.
std::string LimitFileProblemText(const std::string& path, const LimitFileProblem& problem);

}  // namespace vesk
