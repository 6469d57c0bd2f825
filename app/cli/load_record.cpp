/*
 * Reads a circuit file into a new heap record; on refusal it reports the path and reason and
 * returns null.
 */
#include "app/cli/load_record.h"

#include "app/cli/commands.h"
#include "app/cli/refusal_text.h"
#include "circuit/circuit_reader.h"

namespace vesk {

std::unique_ptr<CircuitDescription> LoadRecord(const std::string& path, std::vector<Warning>& warnings) {
    auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = ReadCircuitFile(path, *record);
    if (!result.ok()) {
        ReportError(CommandLineText(path, result.refusal()));
        return nullptr;
    }
    // Warnings are only copied on success; on failure the caller's vector is left as it was.
    warnings = result.warnings();
    return record;
}

}  // namespace vesk
