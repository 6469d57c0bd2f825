#pragma once

#include <memory>
#include <string>
#include <vector>

#include "circuit/circuit_description.h"
#include "circuit/refusal.h"

namespace vesk {

// Reads `path` into a fresh record, what the reader tells of it going to
// `warnings`; on failure reports why on standard error and returns null.
std::unique_ptr<CircuitDescription> LoadRecord(const std::string& path, std::vector<Warning>& warnings);

}  // namespace vesk
