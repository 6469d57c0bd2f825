#include "network/phase_follow.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {
TEST(PhaseFollow, Placeholder) {}
}  // namespace
}  // namespace vesk
