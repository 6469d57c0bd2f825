// vesk snap FILE --series NAME [--kinds LIST] [-o OUT]: the file with its
// component values moved to the nearest standard values, each move told on
// standard error.
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/standard_values.h"
#include "app/cli/commands.h"
#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "circuit/number_text.h"
#include "circuit/regular_file.h"

namespace vesk {
namespace {

// "+1.66 %": the change from `before` to `after` in per cent, to two decimals.
std::string PercentChange(double before, double after) {
    const double percent = (after / before - 1.0) * 100.0;
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(percent), std::chars_format::fixed, 2).ptr;
    std::string text(1, after > before ? '+' : '-');
    text.append(digits, end);
    text += " %";
    return text;
}

// "FILE:LINE: C1 1.96726e-06 -> 2e-06 (+1.66 %)"
std::string MoveText(const std::string& file, const SnappedValue& move) {
    return file + ":" + std::to_string(move.line_number) + ": " + std::string(Keyword(move.place.field)) + " " +
           Shortest(move.before) + " -> " + Shortest(move.after) + " (" + PercentChange(move.before, move.after) + ")";
}

}  // namespace

int RunSnapCommand(const CommandLine& command) {
    FileText file = ReadRegularFile(command.file);
    if (file.refusal) {
        ReportError(CommandLineText(command.file, *file.refusal));
        return kExitInputRefused;
    }
    std::vector<SnappedValue> moved;
    const EditResult snapped = SnapToSeries(file.text, command.series, command.kinds, moved);
    if (!snapped.ok()) {
        if (const auto* unreadable = std::get_if<edit_refused::Unreadable>(&snapped.refusal())) {
            ReportError(CommandLineText(command.file, unreadable->refusal));
        } else {
            ReportError(command.file + ": " + CommandLineText(moved.front().place, snapped.refusal()));
        }
        return kExitInputRefused;
    }
    if (const OutputResult written = WriteOutputFile(command.snapped, file.text); !written.ok()) {
        ReportError(OutputFailureText(written.failure()));
        return kExitInputRefused;
    }
    for (const SnappedValue& move : moved) ReportError(MoveText(command.file, move));
    return kExitSuccess;
}

}  // namespace vesk
