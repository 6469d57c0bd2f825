/*
 * ReadText runs the program's own circuit reader on a text by writing it to a file in a fresh
 * temporary folder. PatternedRecord fills a record with a distinct value in every place, so a test
 * can see which values a read overwrites.
 */
#include "read_text.h"

#include <string>

#include "records.h"
#include "temporary_folder.h"

namespace vesk::testing {

ReadResult ReadText(std::string_view text, CircuitDescription& record) {
    // The folder lives until the function returns, which is after ReadCircuitFile has finished
    // with the file.
    const TemporaryFolder folder;
    return ReadCircuitFile(folder.Write("circuit.txt", text), record);
}

std::unique_ptr<CircuitDescription> PatternedRecord() {
    auto record = MakeRecord();
    // Sixteenths are exact in binary, so later equality checks compare exactly.
    record->f_min = 1.0625;
    record->f_max = 2.0625;
    record->Y_max = 3.0625;
    record->Y_memori = 4.0625;
    record->gain_hosei = 5.0625;
    record->sampling_period = 6.0625;
    for (std::size_t i = 0; i < record->elements.size(); ++i) {
        // Element 2, for example, gets -9, 1008.25, 1008.5 and 1008.75, so no two places share a
        // value.
        const double base = 1000.0 + 4.0 * static_cast<double>(i);
        record->elements[i] = {-7 - static_cast<int>(i), base + 0.25, base + 0.5, base + 0.75};
    }
    for (std::size_t i = 0; i < record->samples.size(); ++i) record->samples[i] = -0.5 - static_cast<double>(i);
    record->element_count = 11;
    record->sample_count = 13;
    return record;
}

}  // namespace vesk::testing
