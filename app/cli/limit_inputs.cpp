/*
 * Gathers what a limit check needs, in this order: the circuit file with its warnings reported,
 * the circuit's values, a type check of its ladder, the end resistors when --terminations is
 * given, and then the limit file. The first refusal is reported on standard error with its file's
 * name, and nothing is returned.
 */
#include "app/cli/limit_inputs.h"

#include <variant>

#include "app/cli/commands.h"
#include "app/cli/load_record.h"
#include "analysis/terminations.h"
#include "app/cli/refusal_text.h"
#include "circuit/limit_file_reader.h"
#include "network/ladder.h"

namespace vesk {

std::optional<LimitInputs> LoadLimitInputs(const CommandLine& command) {
    std::vector<Warning> warnings;
    const auto record = LoadRecord(command.file, warnings);
    if (!record) return std::nullopt;
    for (const Warning& warning : warnings) ReportError(CommandLineText(command.file, warning));
    LimitInputs inputs;
    inputs.circuit = CircuitValuesOf(*record);
    if (const auto error = FindTypeError(inputs.circuit.ladder)) {
        // The error's element index picks the record's element, whose type line points the message
        // at the right place in the file.
        const std::int64_t line = record->elements[error->index].type_line;
        ReportError(CommandLineText(command.file, Refusal{refused::BadElementType{error->index, error->type, line}}));
        return std::nullopt;
    }
    if (command.terminations) {
        if (const auto problem = TerminationsProblem(inputs.circuit.ladder)) {
            ReportError(CommandLineText(command.file, *problem));
            return std::nullopt;
        }
    }
    LimitFileReading reading = ReadLimitFile(command.limit_file);
    if (const auto* problem = std::get_if<LimitFileProblem>(&reading)) {
        ReportError(LimitFileProblemText(command.limit_file, *problem));
        return std::nullopt;
    }
    inputs.limit_file = std::move(std::get<LimitFile>(reading));
    // Both ports take the --z0 value; with --terminations, ports_at_ends is set instead from the
    // same flag.
    inputs.setting = {.gain_hosei = inputs.circuit.plot.gain_hosei,
                      .ports = {command.z0, command.z0},
                      .ports_at_ends = command.terminations};
    return inputs;
}

}  // namespace vesk
