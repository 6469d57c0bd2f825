// The words a limit line's outcome is reported in, shared by check --spec and
// yield.
#pragma once

#include <string>

#include "analysis/limit_check.h"
#include "app/cli/text_table.h"

namespace vesk {

// "pass" or "FAIL".
std::string PassWord(bool pass);

// line, quantity, bound, limit, from_hz, to_hz: the line as the file gives it.
TextRow LimitLineWords(const LimitLine& line);

// worst, at_hz, margin, result.
TextRow OutcomeWords(const LimitOutcome& outcome);

TextRow LimitLineHeader();
TextRow OutcomeHeader();

}  // namespace vesk
