/*
 * Reads a circuit file and runs a frequency or waveform analysis on it, telling every warning and
 * refusal through the notice sink. Reading comes first, and a read refusal ends the call before
 * any analysis. Told reports a refusal and, for a refused element type, fills in the file line
 * from the record. For that reason, the record that ReadCircuitFile filled is passed along to it.
 */
#include "analysis/read_and_analyse.h"

#include <optional>
#include <variant>

#include "circuit/circuit_reader.h"

namespace vesk {
namespace {

// Tells what the reader tells of a file it read.
std::optional<Refusal> Read(const std::string& path, CircuitDescription& record, const NoticeSink& tell) {
    const ReadResult result = ReadCircuitFile(path, record);
    // On a failed read, only the refusal is told (through the caller's Told), with no warnings.
    if (!result.ok()) return result.refusal();
    for (const Warning& warning : result.warnings()) tell(warning);
    return std::nullopt;
}

// Tells a refusal and passes the outcome on. A section type refused by the
// analysis is told with the line of the file that set it.
template <typename Value>
Outcome<Value> Told(Outcome<Value> outcome, const CircuitDescription& record, const NoticeSink& tell) {
    if (!outcome.refused()) return outcome;
    if (auto* bad_type = std::get_if<refused::BadElementType>(&outcome.refusal())) {
        // The analysis gives only the element index; the record maps that index to the line that
        // set its type. The refusal is changed in place before it is told and returned.
        bad_type->line_number = record.elements[bad_type->index].type_line;
    }
    tell(outcome.refusal());
    return outcome;
}

}  // namespace

std::optional<Warning> FileSweepWarning(const SweepEnds& file_sweep, const FrequencySweep& sweep) {
    // Warns only when neither the request nor the file gives any sweep end, for example file from
    // = 0 and to = 0 with no sweep.from or sweep.to.
    if (sweep.from || sweep.to || file_sweep.from != 0.0 || file_sweep.to != 0.0) return std::nullopt;
    return warned::NoFrequencyRange{};
}

Outcome<FrequencyAnalysis> ReadAndAnalyseFrequency(const std::string& path, CircuitDescription& record,
                                                   const FrequencyRequest& request, const NoticeSink& tell) {
    if (auto refusal = Read(path, record, tell)) return Told<FrequencyAnalysis>(std::move(*refusal), record, tell);
    const CircuitValues circuit = CircuitValuesOf(record, request.parts);
    // Told before the analysis runs, so this warning comes ahead of the analysis's own notices.
    if (const auto warning = FileSweepWarning(circuit.file_sweep, request.sweep)) tell(*warning);
    return Told(AnalyseFrequency(circuit, request), record, tell);
}

Outcome<WaveformResponse> ReadAndAnalyseWaveform(const std::string& path, CircuitDescription& record,
                                                 TransformWorkspace& workspace, const NoticeSink& tell,
                                                 const PartOptions& parts) {
    if (auto refusal = Read(path, record, tell)) return Told<WaveformResponse>(std::move(*refusal), record, tell);
    WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(record, parts), workspace);
    // The analysis's warnings are told before any refusal of its response.
    for (const Warning& warning : analysis.warnings) tell(warning);
    return Told(std::move(analysis.response), record, tell);
}

}  // namespace vesk
