#include "app/cli/frequency_csv.h"

#include <array>

#include "app/cli/number_text.h"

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

void AppendComplex(std::string& out, Complex value) {
    out += ',';
    AppendShortest(out, value.re);
    out += ',';
    AppendShortest(out, value.im);
}

void AppendColumn(std::string& out, const FrequencyAnalysis& analysis, FrequencyColumn column, std::size_t b) {
    switch (column) {
        case FrequencyColumn::kLevel:
            out += ',';
            AppendShortest(out, analysis.levels[b]);
            return;
        case FrequencyColumn::kPhase:
            out += ',';
            AppendShortest(out, analysis.phase_deg[b]);
            return;
        case FrequencyColumn::kDelay:
            out += ',';
            AppendShortest(out, analysis.group_delay_s[b]);
            return;
        case FrequencyColumn::kZin:
            AppendComplex(out, analysis.input_impedance[b]);
            return;
        case FrequencyColumn::kAbcd: {
            const ChainMatrix& m = analysis.chains[b];
            for (const Complex entry : {m.A, m.B, m.C, m.D}) AppendComplex(out, entry);
            return;
        }
    }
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
    std::string& out = file.text();
    out += "frequency_hz";
    for (const FrequencyColumn column : columns) {
        out += ',';
        out += SpecOf(column).headers;
    }
    out += '\n';
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) {
        AppendShortest(out, analysis.frequencies[b]);
        for (const FrequencyColumn column : columns) AppendColumn(out, analysis, column, b);
        out += '\n';
        file.Drain();
    }
}

}  // namespace vesk
