// vesk check FILE [--json]: what a circuit file holds, and whether its ladder
// can be evaluated.
#include <charconv>
#include <cmath>
#include <optional>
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
#include "circuit/circuit_keys.h"
#include "circuit/messages.h"
#include "circuit/number_text.h"
#include "network/ladder.h"

namespace vesk {
namespace {

// There is one overload per kind of warning, and the std::visit in RecordAsJson picks it by the
// variant's alternative. The warned word is shown through DecodeForDisplay.
Json WarningAsJson(const warned::NumberWord& w) {
    return {{"line", w.line_number}, {"word", messages::DecodeForDisplay(w.word)}, {"value", JsonNumber(w.value)}};
}
Json WarningAsJson(const warned::MoreNumberWords& w) { return {{"more_words", w.count}}; }
// A missing frequency range is written as both bounds being 0.
Json WarningAsJson(const warned::NoFrequencyRange&) { return {{"f_min", 0}, {"f_max", 0}}; }
Json WarningAsJson(const warned::OddSampleCount& w) { return {{"odd_sample_count", w.count}}; }

// The fields of a section whose line carries an annotation, with the
// annotation.
struct NotedField {
    std::string_view keyword;
    // This is a reference, so a NotedField must not outlive the element whose annotation it names.
    const Annotation& note;
};

std::vector<NotedField> NotedFields(const CircuitElement& e) {
    std::vector<NotedField> fields;
    // Fields come in the order R, L1, C1, and a field whose annotation is empty is left out.
    for (const Field field : {Field::R, Field::L1, Field::C1}) {
        const Annotation* note = NoteOf(e, field);
        if (!note->empty()) fields.push_back({Keyword(field), *note});
    }
    return fields;
}

// "q", "q_at_hz" and "tol", each an object keyed by field, for the ones that
// hold any key: an element without annotations is written as before.
void AddAnnotations(const CircuitElement& e, Json& element) {
    const std::vector<NotedField> fields = NotedFields(e);
    // value is a pointer to one optional member of Annotation, so a single loop serves all three
    // keys. Example: an L1 with Q 80 and no tol gives "q": {"L1": 80} and no "tol" key at all.
    const auto add = [&](const char* name, std::optional<double> Annotation::*value) {
        Json by_field = Json::object();
        for (const NotedField& field : fields) {
            if (const auto number = field.note.*value) by_field[std::string(field.keyword)] = JsonNumber(*number);
        }
        if (!by_field.empty()) element[name] = std::move(by_field);
    };
    add("q", &Annotation::q);
    add("q_at_hz", &Annotation::q_at_hz);
    add("tol", &Annotation::tol);
}

// A percentage to twelve digits, so that 0.07 shows as 7 and not as the
// 7.000000000000001 that 0.07 * 100 gives.
std::string Percent(double fraction) {
    char text[32];
    // Uses general format with 12 significant digits: 0.07 gives "7%" and 0.125 gives "12.5%".
    const auto end = std::to_chars(text, text + sizeof text, fraction * 100.0, std::chars_format::general, 12).ptr;
    return std::string(text, end) + '%';
}

// "  Q 80 at 10000  tol 5%" for each annotated field of the section, after
// its values.
std::string AnnotationsAsText(const CircuitElement& e) {
    std::string text;
    for (const NotedField& field : NotedFields(e)) {
        text += "  " + std::string(field.keyword) + ":";
        // Each part is written only when present, so a field that has only a tolerance shows as "
        // C1: tol 5%".
        if (field.note.q) text += " Q " + Shortest(*field.note.q);
        if (field.note.q_at_hz) text += " at " + Shortest(*field.note.q_at_hz) + " Hz";
        if (field.note.tol) text += " tol " + Percent(*field.note.tol);
    }
    return text;
}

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
    // The loops run by element_count and sample_count, so the vectors must hold at least that many
    // entries.
    for (int i = 0; i < r.element_count; ++i) {
        const CircuitElement& e = r.elements[static_cast<std::size_t>(i)];
        Json element = {{"type", e.type}, {"R", JsonNumber(e.R)}, {"L1", JsonNumber(e.L1)}, {"C1", JsonNumber(e.C1)}};
        AddAnnotations(e, element);
        elements.push_back(std::move(element));
    }
    record["elements"] = std::move(elements);
    record["sample_count"] = r.sample_count;
    Json samples = Json::array();
    for (int n = 0; n < r.sample_count; ++n) samples.push_back(JsonNumber(r.samples[static_cast<std::size_t>(n)]));
    record["samples"] = std::move(samples);
    // The "warnings" key appears only when there is a warning, so the JSON of a clean file has no
    // such key.
    if (!warnings.empty()) {
        Json told = Json::array();
        for (const Warning& warning : warnings) {
            told.push_back(std::visit([](const auto& kind) { return WarningAsJson(kind); }, warning));
        }
        record["warnings"] = std::move(told);
    }
    // The record is one JSON object on a single line, ending in a newline.
    return record.dump() + '\n';
}

std::string RecordAsSummary(const CircuitDescription& r, const std::string& file, const std::vector<Warning>& warnings) {
    std::string out;
    const auto setting = [&](const char* name, double value) {
        out += name;
        // Pads each name to 16 columns. A name must therefore be shorter than 16 characters; the
        // longest here, sampling_period, has 15.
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
               "  L1 " + Shortest(e.L1) + "  C1 " + Shortest(e.C1) + AnnotationsAsText(e) + '\n';
    }
    out += "samples         " + std::to_string(r.sample_count) + '\n';
    if (!warnings.empty()) out += "warnings        " + std::to_string(warnings.size()) + '\n';
    // Each warning goes on its own indented line under the count, in the command-line wording that
    // names the file.
    for (const Warning& warning : warnings) out += "  " + CommandLineText(file, warning) + '\n';
    return out;
}

}  // namespace

int RunCheckCommand(const CommandLine& request) {
    std::vector<Warning> warnings;
    const auto record = LoadRecord(request.file, warnings);
    // When the record cannot be loaded, nothing is printed here and the exit status is the
    // refusal.
    if (!record) return kExitInputRefused;
    const CircuitValues circuit = CircuitValuesOf(*record);
    // The sweep warning joins the load warnings before either output is built, so it appears in
    // both the JSON and the summary.
    if (const auto warning = FileSweepWarning(circuit.file_sweep, {})) warnings.push_back(*warning);
    const std::string text =
        request.json ? RecordAsJson(*record, warnings) : RecordAsSummary(*record, request.file, warnings);
    // The record is printed before the type check, so a refused ladder still shows what the file
    // holds, and the error follows it.
    std::cout << text << std::flush;
    if (const auto error = FindTypeError(circuit.ladder)) {
        // The error's element index gives the file line of that element's type, which the refusal
        // names.
        const std::int64_t line = record->elements[error->index].type_line;
        ReportError(CommandLineText(request.file, Refusal{refused::BadElementType{error->index, error->type, line}}));
        return kExitInputRefused;
    }
    return kExitSuccess;
}

}  // namespace vesk
