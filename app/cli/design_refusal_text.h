// Why a filter was not designed, in the words the command line prints after
// "vesk: ".
#pragma once

#include <string>

#include "design/filter_design.h"

namespace vesk {

std::string DesignRefusalText(const DesignRefusal& refusal);

}  // namespace vesk
