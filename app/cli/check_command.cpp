// vesk check FILE [--json]: what a circuit file holds, and whether its ladder
// can be evaluated.
#include <cmath>
#include <iostream>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/load_record.h"
#include "app/cli/number_text.h"
#include "network/ladder.h"

namespace vesk {
namespace {

void AppendJsonNumber(std::string& out, double value) {
    const bool finite = std::isfinite(value);
    if (!finite) out += '"';
    AppendShortest(out, value);
    if (!finite) out += '"';
}

void AppendJsonField(std::string& out, const char* name, double value) {
    out += '"';
    out += name;
    out += "\":";
    AppendJsonNumber(out, value);
    out += ',';
}

std::string RecordAsJson(const CircuitDescription& r) {
    std::string out = "{";
    AppendJsonField(out, "f_min", r.f_min);
    AppendJsonField(out, "f_max", r.f_max);
    AppendJsonField(out, "Y_max", r.Y_max);
    AppendJsonField(out, "Y_memori", r.Y_memori);
    AppendJsonField(out, "gain_hosei", r.gain_hosei);
    AppendJsonField(out, "sampling_period", r.sampling_period);
    out += "\"element_count\":" + std::to_string(r.element_count) + ",\"elements\":[";
    for (int i = 0; i < r.element_count; ++i) {
        const CircuitElement& e = r.elements[static_cast<std::size_t>(i)];
        if (i > 0) out += ',';
        out += "{\"type\":" + std::to_string(e.type) + ',';
        AppendJsonField(out, "R", e.R);
        AppendJsonField(out, "L1", e.L1);
        out += "\"C1\":";
        AppendJsonNumber(out, e.C1);
        out += '}';
    }
    out += "],\"sample_count\":" + std::to_string(r.sample_count) + ",\"samples\":[";
    for (int n = 0; n < r.sample_count; ++n) {
        if (n > 0) out += ',';
        AppendJsonNumber(out, r.samples[static_cast<std::size_t>(n)]);
    }
    out += "]}\n";
    return out;
}

std::string RecordAsSummary(const CircuitDescription& r) {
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
    return out;
}

}  // namespace

int RunCheckCommand(const CommandRequest& request) {
    const auto record = LoadRecord(request.file);
    if (!record) return kExitInputRefused;
    const std::string text = request.json ? RecordAsJson(*record) : RecordAsSummary(*record);
    std::cout << text << std::flush;
    if (const auto error = FindTypeError(*record)) {
        ReportError(error->Message());
        return kExitInputRefused;
    }
    return kExitSuccess;
}

}  // namespace vesk
