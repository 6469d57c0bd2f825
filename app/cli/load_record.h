#pragma once

#include <memory>
#include <string>

#include "circuit/circuit_description.h"

namespace vesk {

// Reads `path` into a fresh record; on failure reports why on standard error
// and returns null.
std::unique_ptr<CircuitDescription> LoadRecord(const std::string& path);

}  // namespace vesk
