// The CSV of a frequency analysis: the frequency, then the chosen quantities.
#pragma once

#include <span>

#include "analysis/frequency_analysis.h"
#include "analysis/quantity_table.h"
#include "app/cli/output_file.h"

namespace vesk {

// "frequency_hz" and the columns' headers, then one row per sweep point,
// every number in its shortest round-trip form.
void WriteFrequencyCsv(const FrequencyAnalysis& analysis, std::span<const FrequencyQuantity* const> columns,
                       OutputFile& out);

}  // namespace vesk
