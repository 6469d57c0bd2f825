// The random draws of the yield, reproduced: the generator's outputs and the
// uniform and normal draws made from them, for fixed seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "analysis/random_draws.h"

namespace vesk {
namespace {

TEST(RandomDraws, SplitMix64IsTheStandardOne) {
    SplitMix64 generator(0);
    EXPECT_EQ(generator.Next(), 0xE220A8397B1DCDAFULL);
}

// The first outputs for seeds 1 and 12345, made by a separate implementation
// of splitmix64 and xoshiro256** written from their published definitions.
TEST(RandomDraws, XoshiroOutputsForASeed) {
    const struct {
        std::uint64_t seed;
        std::uint64_t first;
        std::uint64_t second;
    } cases[] = {{1, 0xB3F2AF6D0FC710C5ULL, 0x853B559647364CEAULL}, {12345, 0xBE6A36374160D49BULL, 0x214AAA0637A688C6ULL}};
    for (const auto& c : cases) {
        Xoshiro256StarStar generator(c.seed);
        EXPECT_EQ(generator.Next(), c.first) << c.seed;
        EXPECT_EQ(generator.Next(), c.second) << c.seed;
    }
}

TEST(RandomDraws, UniformDrawsToTheBit) {
    Xoshiro256StarStar generator(1);
    for (const double expected : {0.40584366631770097, 0.04087323987771385, 0.148211400039445, -0.2173427959161911}) {
        EXPECT_EQ(UniformDraw(generator), expected);
    }
}

// log and cos come from the C library: to within one unit in the last place.
TEST(RandomDraws, NormalDrawsToAnUlp) {
    Xoshiro256StarStar generator(1);
    for (const double expected : {-0.2775804781552235, -0.27244032703837046, 0.17552826131202315}) {
        const double drawn = NormalDraw(generator);
        EXPECT_LE(std::abs(drawn - expected), std::abs(std::nextafter(expected, 0.0) - expected)) << drawn;
    }
}

TEST(RandomDraws, UniformDrawsStayInMinusOneToOne) {
    Xoshiro256StarStar generator(7);
    for (int i = 0; i < 100000; ++i) {
        const double u = UniformDraw(generator);
        ASSERT_GE(u, -1.0);
        ASSERT_LT(u, 1.0);
    }
}

}  // namespace
}  // namespace vesk
