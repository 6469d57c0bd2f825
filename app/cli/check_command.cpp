// vesk check FILE [--json]: what a circuit file holds, and whether its ladder
// can be evaluated.
#include <cmath>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/circuit_values.h"
#include "analysis/read_and_analyse.h"
#include "app/cli/commands.h"
#include "app/cli/json_number.h"
#include "app/cli/load_record.h"
#include "app/cli/refusal_text.h"
#include "circuit/messages.h"
#include "circuit/number_text.h"
#include "network/ladder.h"

namespace vesk {
namespace {

Json WarningAsJson(const warned::NumberWord& w) {
    return {{"line", w.line_number}, {"word", messages::DecodeForDisplay(w.word)}, {"value", JsonNumber(w.value)}};
}
Json WarningAsJson(const warned::MoreNumberWords& w) { return {{"more_words", w.count}}; }
Json WarningAsJson(const warned::NoFrequencyRange&) { return {{"f_min", 0}, {"f_max", 0}}; }
Json WarningAsJson(const warned::OddSampleCount& w) { return {{"odd_sample_count", w.count}}; }

std::string RecordAsJson(const CircuitDescription& r, const std::vector<Warning>& warnings) {
    Json record;
    record["f_min"] = JsonNumber(r.f_min);
    record["f_max"] = JsonNumber(r.f_max);
    record["Y_max"] = JsonNumber(r.Y_max);
    record["Y_memori"] = JsonNumber(r.Y_memori);
    record["gain_hosei"] = JsonNumber(r.gain_hosei);
    record["sampling_period"] = JsonNumber(r.sampling_period);
    record["element_count"] = r.element_count;
    Json elements = Json::array();
    for (int i = 0; i < r.element_count; ++i) {
        const CircuitElement& e = r.elements[static_cast<std::size_t>(i)];
        elements.push_back({{"type", e.type}, {"R", JsonNumber(e.R)}, {"L1", JsonNumber(e.L1)}, {"C1", JsonNumber(e.C1)}});
    }
    record["elements"] = std::move(elements);
    record["sample_count"] = r.sample_count;
    Json samples = Json::array();
    for (int n = 0; n < r.sample_count; ++n) samples.push_back(JsonNumber(r.samples[static_cast<std::size_t>(n)]));
    record["samples"] = std::move(samples);
    if (!warnings.empty()) {
        Json told = Json::array();
        for (const Warning& warning : warnings) {
            told.push_back(std::visit([](const auto& kind) { return WarningAsJson(kind); }, warning));
        }
        record["warnings"] = std::move(told);
    }
    return record.dump() + '\n';
}

std::string RecordAsSummary(const CircuitDescription& r, const std::string& file, const std::vector<Warning>& warnings) {
    std::string out;
    const auto setting = [&](const char* name, double value) {
        out += name;
        out.append(16 - std::char_traits<char>::length(name), ' ');
        out += Shortest(value) + '\n';
    };
    setting("f_min", r.f_min);
    setting("f_max", r.f_max);
    setting("Y_max", r.Y_max);
    setting("Y_memori", r.Y_memori);
    setting("gain_hosei", r.gain_hosei);
    setting("sampling_period", r.sampling_period);
    out += "elements        " + std::to_string(r.element_count) + '\n';
    for (int i = 0; i < r.element_count; ++i) {
        const CircuitElement& e = r.elements[static_cast<std::size_t>(i)];
        out += "  " + std::to_string(i) + ": type " + std::to_string(e.type) + "  R " + Shortest(e.R) +
               "  L1 " + Shortest(e.L1) + "  C1 " + Shortest(e.C1) + '\n';
    }
    out += "samples         " + std::to_string(r.sample_count) + '\n';
    if (!warnings.empty()) out += "warnings        " + std::to_string(warnings.size()) + '\n';
    for (const Warning& warning : warnings) out += "  " + CommandLineText(file, warning) + '\n';
    return out;
}

}  // namespace

int RunCheckCommand(const CommandLine& request) {
    std::vector<Warning> warnings;
    const auto record = LoadRecord(request.file, warnings);
    if (!record) return kExitInputRefused;
    const CircuitValues circuit = CircuitValuesOf(*record);
    if (const auto warning = FileSweepWarning(circuit.file_sweep, {})) warnings.push_back(*warning);
    const std::string text =
        request.json ? RecordAsJson(*record, warnings) : RecordAsSummary(*record, request.file, warnings);
    std::cout << text << std::flush;
    if (const auto error = FindTypeError(circuit.ladder)) {
        const std::int64_t line = record->elements[error->index].type_line;
        ReportError(CommandLineText(request.file, Refusal{refused::BadElementType{error->index, error->type, line}}));
        return kExitInputRefused;
    }
    return kExitSuccess;
}

}  // namespace vesk
