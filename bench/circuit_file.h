// A record written back as the circuit file that reads as it, for the
// benchmarks that start from a file on disk.
#pragma once

#include <QTemporaryDir>

#include <charconv>
#include <fstream>
#include <string>

#include "circuit/circuit_description.h"

namespace vesk {

inline void AppendValue(std::string& text, double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end).append("\n");
}

inline void AppendNumber(std::string& text, const char* keyword, double value) {
    text.append(keyword).append(" ");
    AppendValue(text, value);
}

// The circuit file that reads back as `record`.
inline std::string CircuitText(const CircuitDescription& record) {
    std::string text;
    AppendNumber(text, "f_min", record.f_min);
    AppendNumber(text, "f_max", record.f_max);
    AppendNumber(text, "Y_max", record.Y_max);
    AppendNumber(text, "Y_memori", record.Y_memori);
    AppendNumber(text, "sampling_period", record.sampling_period);
    for (int i = 0; i < record.element_count; ++i) {
        const CircuitElement& e = record.elements[static_cast<std::size_t>(i)];
        text += "begin\ntype " + std::to_string(e.type) + "\n";
        AppendNumber(text, "R", e.R);
        AppendNumber(text, "L1", e.L1);
        AppendNumber(text, "C1", e.C1);
        text += "end\n";
    }
    if (record.sample_count > 0) {
        text += "begin_hakei_data\n";
        for (int n = 0; n < record.sample_count; ++n) AppendValue(text, record.samples[static_cast<std::size_t>(n)]);
        text += "end\n";
    }
    return text;
}

// Writes `record` as circuit.txt in `dir` and returns its path.
inline std::string WriteCircuitFile(const QTemporaryDir& dir, const CircuitDescription& record) {
    const std::string path = dir.filePath(QStringLiteral("circuit.txt")).toStdString();
    std::ofstream(path) << CircuitText(record);
    return path;
}

}  // namespace vesk
