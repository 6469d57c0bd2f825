/*
 * Writes a header line and then one row per sweep point: the frequency, then each chosen
 * quantity's numbers in column order.
 */
#include "app/cli/frequency_csv.h"

#include <string>

#include "circuit/number_text.h"

namespace vesk {
namespace {

// The quantity's numbers at row b, each after a comma.
void WriteColumn(OutputFile& file, const FrequencyAnalysis& analysis, const FrequencyQuantity& column, std::size_t b) {
    QuantityNumbers numbers;
    column.read(analysis, b, numbers);
    // Reserves room for the most numbers any quantity has, each with its comma, so the loop writes
    // with no further size check; Advance then keeps only what was written.
    char* out = file.Room(kMostQuantityNumbers * (kShortestChars + 1));
    for (std::size_t i = 0; i < column.count; ++i) {
        *out++ = ',';
        out = WriteShortest(out, numbers[i]);
    }
    file.Advance(out);
}

}  // namespace

void WriteFrequencyCsv(const FrequencyAnalysis& analysis, std::span<const FrequencyQuantity* const> columns,
                       OutputFile& file) {
    std::string header = "frequency_hz";
    for (const FrequencyQuantity* column : columns) {
        header += ',';
        header += column->headers;
    }
    header += '\n';
    file.Append(header);
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) {
        // The frequency opens the row with no leading comma, so every column after it starts with
        // one.
        file.Advance(WriteShortest(file.Room(kShortestChars), analysis.frequencies[b]));
        for (const FrequencyQuantity* column : columns) WriteColumn(file, analysis, *column, b);
        file.Append("\n");
    }
}

}  // namespace vesk
