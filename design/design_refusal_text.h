// Why a design was refused, in the words the command line and the window
// both show.
#pragma once

#include <string>

#include "design/filter_design.h"

namespace vesk {

std::string DesignRefusalText(const DesignRefusal& refusal);

}  // namespace vesk
