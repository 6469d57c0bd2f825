// The window's line on a limit file: whether the file meets it and,
// when not, the limit line it breaks by the most, where.
#pragma once

#include <string>

#include "analysis/limit_check.h"

namespace vesk {

// "仕様 合格 (3/3)" or "仕様 不合格 (2/3): 2 行目 level min 40 dB を 12.5 kHz で 1.5 dB 下回る".
std::string LimitVerdict(const LimitFile& limit_file, const LimitsOutcome& outcome);

}  // namespace vesk
