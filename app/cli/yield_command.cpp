// vesk yield FILE --spec SPEC [--runs N] [--seed S] [--distribution D]
// [--tolerance LIST] [--worst-case] [--csv OUT] [--min-yield PERCENT]
// [--z0 OHMS | --terminations]: how many built ladders meet the limit file
// when their values spread, or whether the worst corner does.
#include <charconv>
#include <iostream>
#include <string>
#include <thread>

#include "analysis/worst_case.h"
#include "analysis/yield_run.h"
#include "app/cli/commands.h"
#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "app/cli/limit_inputs.h"
#include "app/cli/limit_report.h"
#include "circuit/number_text.h"

namespace vesk {
namespace {

// A percentage with two decimals, independent of the C locale.
std::string Percent(double fraction) {
    // to_chars does not depend on the C locale, so the decimal point is always '.'; a fraction of
    // 0.5 prints as "50.00 %".
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, 100.0 * fraction, std::chars_format::fixed, 2).ptr;
    return std::string(text, end) + " %";
}

// The columns are the limit lines in file order, then the toleranced values; WriteCsvRow writes
// record.lines and then record.drawn in the same two groups.
std::string CsvHeader(const LimitFile& limit_file, std::span<const ToleratedValue> values) {
    std::string header = "run,pass";
    for (const LimitLine& line : limit_file.lines) {
        header += ",line" + std::to_string(line.line) + "_" + std::string(WordOf(line.quantity).word);
    }
    for (const ToleratedValue& value : values) header += "," + ToleratedValueName(value);
    return header + '\n';
}

// One row per run, with pass written as 1 or 0. Each row is built whole, so the file sees one
// Append per run.
void WriteCsvRow(const RunRecord& record, OutputFile& out) {
    std::string row = std::to_string(record.run) + (record.pass ? ",1" : ",0");
    for (const LimitOutcome& line : record.lines) {
        row += ',';
        AppendShortest(row, line.worst);
    }
    for (const double value : record.drawn) {
        row += ',';
        AppendShortest(row, value);
    }
    row += '\n';
    out.Append(row);
}

// Yield is passes divided by runs: 190 passes in 200 runs reads "95.00 %".
std::string SummaryText(const LimitFile& limit_file, const YieldSummary& summary) {
    std::vector<TextRow> rows{
        {"runs", std::to_string(summary.runs)},
        {"passes", std::to_string(summary.passes)},
        {"yield", Percent(static_cast<double>(summary.passes) / static_cast<double>(summary.runs)) +
                      ", 95 % Wilson interval " + Percent(summary.interval.low) + " to " +
                      Percent(summary.interval.high)},
        {"checked", "on each band's " + std::to_string(kBandPoints) + " grid points, without refinement"},
        {"worst run", std::to_string(summary.worst_run)}};
    std::string text = FormatTable(rows) + '\n';
    std::vector<TextRow> lines;
    TextRow header = LimitLineHeader();
    header.insert(header.end(), {"failures", "worst_run_worst", "worst_run_at_hz", "worst_run_result"});
    lines.push_back(std::move(header));
    // failures and worst_run_lines are indexed with the same i, so each needs an entry for every
    // limit line.
    for (std::size_t i = 0; i < limit_file.lines.size(); ++i) {
        TextRow row = LimitLineWords(limit_file.lines[i]);
        const LimitOutcome& worst = summary.worst_run_lines[i];
        row.insert(row.end(), {std::to_string(summary.failures[i]), Shortest(worst.worst), Shortest(worst.at_hz),
                               PassWord(worst.pass)});
        lines.push_back(std::move(row));
    }
    return text + FormatTable(lines);
}

// Prints one row per limit line with the nominal worst result, the corner, the worst case and its
// margin. The exit status is kExitLimitFails when any line's worst case fails.
int RunWorstCase(const LimitInputs& inputs, std::span<const ToleratedValue> values) {
    const std::vector<WorstCaseLine> lines = WorstCase(inputs.circuit.ladder, inputs.limit_file, inputs.setting, values);
    std::vector<TextRow> rows;
    TextRow header = LimitLineHeader();
    header.insert(header.end(), {"nominal", "corner", "worst_case", "at_hz", "margin", "result"});
    rows.push_back(std::move(header));
    bool pass = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextRow row = LimitLineWords(inputs.limit_file.lines[i]);
        std::string corner;
        // Each sign becomes '+' when positive and '-' otherwise, in the order of values; no signs
        // at all shows "(none)".
        for (const int sign : lines[i].signs) corner += sign > 0 ? '+' : '-';
        const LimitOutcome& worst = lines[i].worst_case;
        row.insert(row.end(), {Shortest(lines[i].nominal.worst), corner.empty() ? "(none)" : corner,
                               Shortest(worst.worst), Shortest(worst.at_hz), Shortest(worst.margin),
                               PassWord(worst.pass)});
        rows.push_back(std::move(row));
        pass = pass && worst.pass;
    }
    std::string names;
    for (const ToleratedValue& value : values) names += " " + ToleratedValueName(value);
    std::cout << "worst case of " << values.size() << " toleranced values, corner signs in the order" << names
              << "\n\n"
              << FormatTable(rows) << std::flush;
    return pass ? kExitSuccess : kExitLimitFails;
}

}  // namespace

int RunYieldCommand(const CommandLine& command) {
    const auto inputs = LoadLimitInputs(command);
    if (!inputs) return kExitInputRefused;
    const std::vector<ToleratedValue> values = ToleratedValues(inputs->circuit.ladder, command.yield.tolerances);
    // Worst case returns before any CSV is opened, so --csv writes nothing in that mode.
    if (command.yield.worst_case) return RunWorstCase(*inputs, values);

    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
    // for.
    const YieldRequest request{.runs = command.yield.runs,
                               .seed = command.yield.seed,
                               .distribution = command.yield.distribution,
                               .threads = std::max(1u, std::thread::hardware_concurrency())};
    // The CSV exists only when --csv was given, and its header goes in before the first run is
    // reported.
    std::optional<OutputFile> csv;
    if (!command.csv.empty()) {
        csv.emplace(command.csv);
        csv->Append(CsvHeader(inputs->limit_file, values));
    }
    // The sink dereferences csv, so it is passed only when csv holds a file; otherwise RunYield
    // gets an empty RunSink.
    const RunSink sink = [&](const RunRecord& record) { WriteCsvRow(record, *csv); };
    const YieldSummary summary = RunYield(inputs->circuit.ladder, inputs->limit_file, inputs->setting, values, request,
                                          csv ? sink : RunSink{});
    // Commit comes after every run. A failed write leaves no partial CSV at the path, and the
    // summary is not printed.
    if (csv) {
        if (const OutputResult result = csv->Commit(); !result.ok()) {
            ReportError(OutputFailureText(result.failure()));
            return kExitInputRefused;
        }
    }
    std::cout << SummaryText(inputs->limit_file, summary) << std::flush;
    // The check uses the Wilson interval's low end, not the point yield, so 190 passes in 200 runs
    // still fails --min-yield 95.
    if (command.yield.min_yield_percent && 100.0 * summary.interval.low < *command.yield.min_yield_percent) {
        return kExitLimitFails;
    }
    return kExitSuccess;
}

}  // namespace vesk
