// The shortest round-trip text of a number: the fast path for whole numbers
// must write exactly what std::to_chars writes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "circuit/number_text.h"

namespace vesk {
namespace {

std::string ToChars(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(Shortest, WholeNumbersAsToCharsWritesThem) {
    for (long long i = -200000; i <= 2000000; ++i) {
        const auto value = static_cast<double>(i);
        ASSERT_EQ(Shortest(value), ToChars(value)) << i;
    }
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 200000; ++trial) {
        // Whole numbers of every size up to beyond 10^15, many with trailing zeros.
        const int digits = static_cast<int>(random() % 18);
        double value = std::trunc(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, digits));
        value *= std::pow(10.0, static_cast<double>(random() % 4));
        if (random() % 2) value = -value;
        ASSERT_EQ(Shortest(value), ToChars(value)) << value;
    }
}

TEST(Shortest, EdgeValues) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {100000.0, "1e+05"},
        {123000.0, "123000"},
        {1e15, "1e+15"},
        {999999999999999.0, "999999999999999"},
        {0.5, "0.5"},
        {1e-6, "1e-06"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shortest(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vesk
