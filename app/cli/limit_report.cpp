/*
 * Gives the text columns of a limit report; each header matches its words row column for column,
 * so the two can be joined side by side.
 */
#include "app/cli/limit_report.h"

#include "circuit/number_text.h"

namespace vesk {

std::string PassWord(bool pass) { return pass ? "pass" : "FAIL"; }

TextRow LimitLineWords(const LimitLine& line) {
    return {std::to_string(line.line), std::string(WordOf(line.quantity).word), std::string(WordOf(line.bound)),
            Shortest(line.limit), Shortest(line.from_hz), Shortest(line.to_hz)};
}

TextRow OutcomeWords(const LimitOutcome& outcome) {
    return {Shortest(outcome.worst), Shortest(outcome.at_hz), Shortest(outcome.margin), PassWord(outcome.pass)};
}

TextRow LimitLineHeader() { return {"line", "quantity", "bound", "limit", "from_hz", "to_hz"}; }
TextRow OutcomeHeader() { return {"worst", "at_hz", "margin", "result"}; }

}  // namespace vesk
