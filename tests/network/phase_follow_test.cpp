#include "network/phase_follow.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {
}  // namespace
}  // namespace vesk
