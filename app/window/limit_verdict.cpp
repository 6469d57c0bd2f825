/*
 * Builds the window's one-line verdict on a limit check. It counts the passing lines, and on a
 * failure it names the line with the smallest margin, with its quantity, bound, limit, the
 * frequency and the amount by which it is broken.
 */
#include "app/window/limit_verdict.h"

#include <cmath>
#include <cstddef>

#include "plot/si_format.h"

namespace vesk {
namespace {

constexpr int kVerdictDigits = 5;

}  // namespace

std::string LimitVerdict(const LimitFile& limit_file, const LimitsOutcome& outcome) {
    std::size_t passed = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < outcome.lines.size(); ++i) {
        if (outcome.lines[i].pass) ++passed;
        // A line without a value (NaN margin) is named only when no other has one.
        const double margin = outcome.lines[i].margin;
        // NaN comparisons are false, so a NaN margin never replaces a worst line; the isnan test
        // lets any later line replace a worst that is NaN.
        if (margin < outcome.lines[worst].margin || std::isnan(outcome.lines[worst].margin)) worst = i;
    }
    std::string text = std::string(outcome.pass ? "仕様 合格 (" : "仕様 不合格 (") + std::to_string(passed) + "/" +
                       std::to_string(outcome.lines.size()) + ")";
    // An index beyond the file's lines gets only the count.
    if (outcome.pass || worst >= limit_file.lines.size()) return text;
    const LimitLine& line = limit_file.lines[worst];
    const LimitOutcome& broken = outcome.lines[worst];
    const std::string_view unit = WordOf(line.quantity).unit;
    text += ": " + std::to_string(line.line) + " 行目 " + std::string(WordOf(line.quantity).word) + " " +
            std::string(WordOf(line.bound)) + " " + FormatSiWithUnit(line.limit, unit, kVerdictDigits) + " を " +
            FormatSiWithUnit(broken.at_hz, "Hz", kVerdictDigits) + " で " +
            FormatSiWithUnit(std::fabs(broken.margin), unit, kVerdictDigits) +
            (line.bound == LimitBound::kMax ? " 上回る" : " 下回る");
    return text;
}

}  // namespace vesk
