#include "app/cli/frequency_csv.h"

#include <array>

#include "circuit/number_text.h"

namespace vesk {
namespace {

struct ColumnSpec {
    std::string_view word;
    FrequencyColumn column;
    std::string_view headers;
};

constexpr std::array<ColumnSpec, 5> kColumns{{
    {"level", FrequencyColumn::kLevel, "level_db"},
    {"phase", FrequencyColumn::kPhase, "phase_deg"},
    {"delay", FrequencyColumn::kDelay, "group_delay_s"},
    {"zin", FrequencyColumn::kZin, "zin_real_ohm,zin_imag_ohm"},
    {"abcd", FrequencyColumn::kAbcd, "a_re,a_im,b_re,b_im,c_re,c_im,d_re,d_im"},
}};

const ColumnSpec& SpecOf(FrequencyColumn column) {
    for (const ColumnSpec& spec : kColumns) {
        if (spec.column == column) return spec;
    }
    return kColumns[0];
}

// The most numbers one column holds (abcd: four complex entries).
constexpr std::size_t kMostNumbersInAColumn = 8;

char* WriteNumber(char* out, double value) {
    *out++ = ',';
    return WriteShortest(out, value);
}

char* WriteComplex(char* out, Complex value) { return WriteNumber(WriteNumber(out, value.re), value.im); }

// The column's numbers at row b, each after a comma.
void WriteColumn(OutputFile& file, const FrequencyAnalysis& analysis, FrequencyColumn column, std::size_t b) {
    char* out = file.Room(kMostNumbersInAColumn * (kShortestChars + 1));
    switch (column) {
        case FrequencyColumn::kLevel:
            out = WriteNumber(out, analysis.levels[b]);
            break;
        case FrequencyColumn::kPhase:
            out = WriteNumber(out, analysis.phase_deg[b]);
            break;
        case FrequencyColumn::kDelay:
            out = WriteNumber(out, analysis.group_delay_s[b]);
            break;
        case FrequencyColumn::kZin:
            out = WriteComplex(out, analysis.input_impedance[b]);
            break;
        case FrequencyColumn::kAbcd: {
            const ChainMatrix& m = analysis.chains[b];
            for (const Complex entry : {m.A, m.B, m.C, m.D}) out = WriteComplex(out, entry);
            break;
        }
    }
    file.Advance(out);
}

}  // namespace

std::optional<FrequencyColumn> FrequencyColumnNamed(std::string_view word) {
    for (const ColumnSpec& spec : kColumns) {
        if (spec.word == word) return spec.column;
    }
    return std::nullopt;
}

bool ColumnNeedsChain(FrequencyColumn column) { return column != FrequencyColumn::kLevel; }

void WriteFrequencyCsv(const FrequencyAnalysis& analysis, const std::vector<FrequencyColumn>& columns,
                       OutputFile& file) {
    std::string header = "frequency_hz";
    for (const FrequencyColumn column : columns) {
        header += ',';
        header += SpecOf(column).headers;
    }
    header += '\n';
    file.Append(header);
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) {
        file.Advance(WriteShortest(file.Room(kShortestChars), analysis.frequencies[b]));
        for (const FrequencyColumn column : columns) WriteColumn(file, analysis, column, b);
        file.Append("\n");
    }
}

}  // namespace vesk
