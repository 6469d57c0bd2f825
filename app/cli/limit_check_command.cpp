// vesk check FILE --spec SPEC [--z0 OHMS | --terminations] [--json]: whether
// the ladder meets each limit line of the limit file, with the true worst
// value over the line's closed band.
#include <iostream>
#include <string>

#include "analysis/limit_check.h"
#include "app/cli/commands.h"
#include "app/cli/json_number.h"
#include "app/cli/limit_inputs.h"
#include "app/cli/limit_report.h"

namespace vesk {
namespace {

// Pairs each limit line with the outcome at the same index, so outcome.lines must follow the limit
// file's order and count; non-finite values come out as strings through JsonNumber.
std::string OutcomeAsJson(const LimitFile& limit_file, const LimitsOutcome& outcome) {
    Json lines = Json::array();
    for (std::size_t i = 0; i < limit_file.lines.size(); ++i) {
        const LimitLine& line = limit_file.lines[i];
        const LimitOutcome& result = outcome.lines[i];
        lines.push_back({{"line", line.line},
                         {"quantity", WordOf(line.quantity).word},
                         {"bound", WordOf(line.bound)},
                         {"limit", JsonNumber(line.limit)},
                         {"from_hz", JsonNumber(line.from_hz)},
                         {"to_hz", JsonNumber(line.to_hz)},
                         {"worst", JsonNumber(result.worst)},
                         {"at_hz", JsonNumber(result.at_hz)},
                         {"margin", JsonNumber(result.margin)},
                         {"pass", result.pass}});
    }
    Json json;
    json["pass"] = outcome.pass;
    json["lines"] = std::move(lines);
    // dump() with no indent gives the whole report on one line, ended by a newline.
    return json.dump() + '\n';
}

// The header joins the limit-line columns and the outcome columns in the same order as each row
// joins its words, so the columns line up.
std::string OutcomeAsTable(const LimitFile& limit_file, const LimitsOutcome& outcome) {
    std::vector<TextRow> rows;
    TextRow header = LimitLineHeader();
    const TextRow outcome_header = OutcomeHeader();
    header.insert(header.end(), outcome_header.begin(), outcome_header.end());
    rows.push_back(std::move(header));
    for (std::size_t i = 0; i < limit_file.lines.size(); ++i) {
        TextRow row = LimitLineWords(limit_file.lines[i]);
        const TextRow words = OutcomeWords(outcome.lines[i]);
        row.insert(row.end(), words.begin(), words.end());
        rows.push_back(std::move(row));
    }
    // The last line gives the overall verdict after the table.
    return FormatTable(rows) + (outcome.pass ? "every limit holds\n" : "a limit fails\n");
}

}  // namespace

// Exit status: input refused when a file is refused, success when every limit holds, and the
// limit-fail status otherwise; the report is printed in both of the last two cases.
int RunLimitCheckCommand(const CommandLine& command) {
    const auto inputs = LoadLimitInputs(command);
    if (!inputs) return kExitInputRefused;
    const LimitsOutcome outcome = CheckLimits(inputs->circuit.ladder, inputs->limit_file, inputs->setting);
    // Either form goes to standard output and is flushed before the status is returned.
    std::cout << (command.json ? OutcomeAsJson(inputs->limit_file, outcome) : OutcomeAsTable(inputs->limit_file, outcome))
              << std::flush;
    return outcome.pass ? kExitSuccess : kExitLimitFails;
}

}  // namespace vesk
