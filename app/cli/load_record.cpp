#include "app/cli/load_record.h"

#include "app/cli/commands.h"
#include "circuit/circuit_reader.h"

namespace vesk {

std::unique_ptr<CircuitDescription> LoadRecord(const std::string& path) {
    auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = ReadCircuitFile(path, *record);
    if (!result.ok()) {
        ReportError(result.message);
        return nullptr;
    }
    return record;
}

}  // namespace vesk
