/*
 * Checks ParseSiNumber on a table of accepted and rejected texts, then checks that prefixed
 * numbers equal the double nearest the written decimal rather than a product rounded twice.
 */
#include <gtest/gtest.h>

#include <optional>

#include "circuit/si_number.h"

namespace vesk {
namespace {

struct SiCase {
    const char* text;
    std::optional<double> value;
};

TEST(ParseSiNumber, ReadsPlainAndPrefixedNumbersAsTheirDecimalValue) {
    const SiCase cases[] = {
        {"1000", 1000.0},  {"1e3", 1000.0},  {"0.5", 0.5},      {"1k", 1000.0},    {"2.2M", 2.2e6},
        {"10m", 10e-3},    {"4.7u", 4.7e-6}, {"33n", 33e-9},    {"1p", 1e-12},     {"1.5G", 1.5e9},
        {"-2k", -2000.0},  {"0.1m", 1e-4},   {"", std::nullopt}, {"k", std::nullopt}, {"1K", std::nullopt},
        {"1e3k", std::nullopt}, {"1kk", std::nullopt}, {"1x", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e999", std::nullopt}, {" 1", std::nullopt}, {"1,5", std::nullopt},
        {"+1", std::nullopt},
    };
    // Each case is compared as a whole optional, so a rejected text must give nullopt and an
    // accepted one the exact double; the quoted text names a failing case.
    for (const SiCase& c : cases) EXPECT_EQ(ParseSiNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseSiNumber, RoundsOnceAsTheWrittenDecimal) {
    // 2.2 * 1e6 and 0.1 * 1e-3 round twice; the text means the decimal.
    EXPECT_EQ(*ParseSiNumber("2.2M"), 2200000.0);
    EXPECT_EQ(*ParseSiNumber("0.3m"), 0.0003);
    EXPECT_EQ(*ParseSiNumber("4.35u"), 4.35e-6);
}

}  // namespace
}  // namespace vesk
