// The CSV of a frequency analysis: the frequency, then the chosen columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/frequency_analysis.h"
#include "app/cli/output_file.h"

namespace vesk {

// The words of --columns, each one or more CSV columns.
enum class FrequencyColumn {
    kLevel,  // level_db
    kPhase,  // phase_deg
    kDelay,  // group_delay_s
    kZin,    // zin_real_ohm, zin_imag_ohm
    kAbcd,   // a_re, a_im, b_re, b_im, c_re, c_im, d_re, d_im
};

// The column a --columns word names; nothing for an unknown word.
std::optional<FrequencyColumn> FrequencyColumnNamed(std::string_view word);

// True when the column needs the chain quantities of the analysis.
bool ColumnNeedsChain(FrequencyColumn column);

// "frequency_hz" and the columns' headers, then one row per sweep point,
// every number in its shortest round-trip form.
void WriteFrequencyCsv(const FrequencyAnalysis& analysis, const std::vector<FrequencyColumn>& columns,
                       OutputFile& out);

}  // namespace vesk
