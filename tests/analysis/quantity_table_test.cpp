// The table of quantities: each row's numbers at a point, in the order of its
// CSV headers, the readings the views take from them, and the lookups.
#include "analysis/quantity_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace vesk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Two sweep points; every number at point 1 is distinct, so a number read
// from the wrong place or in the wrong order shows.
FrequencyAnalysis TwoPoints() {
    FrequencyAnalysis a;
    a.frequencies = {10.0, 20.0};
    a.levels = {0.0, 3.5};
    a.phase_deg = {0.0, -45.25};
    a.group_delay_s = {0.0, 2.5e-6};
    a.input_impedance = {Complex{}, Complex{3.0, -4.0}};
    a.chains = {ChainMatrix{}, ChainMatrix{{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}, {7.0, 8.0}}};
    a.ports = {50.0, 50.0};
    return a;
}

// S11 and S21 of TwoPoints' chain at point 1 between 50-ohm ports, from
// std::complex: delta = A + B/50 + C*50 + D.
struct DbAndDegrees {
    double db;
    double deg;
    double magnitude;
};

DbAndDegrees Polar(std::complex<double> s) {
    return {20.0 * std::log10(std::abs(s)), std::arg(s) * 180.0 / std::numbers::pi, std::abs(s)};
}

std::complex<double> Delta() {
    const std::complex<double> a(1, 2), b(3, 4), c(5, 6), d(7, 8);
    return a + b / 50.0 + c * 50.0 + d;
}

DbAndDegrees S11At1() {
    const std::complex<double> a(1, 2), b(3, 4), c(5, 6), d(7, 8);
    return Polar((a + b / 50.0 - c * 50.0 - d) / Delta());
}

DbAndDegrees S21At1() { return Polar(2.0 / Delta()); }

std::size_t HeaderCount(std::string_view headers) {
    return static_cast<std::size_t>(std::count(headers.begin(), headers.end(), ',')) + 1;
}

struct RowCase {
    const FrequencyQuantity* quantity;
    std::vector<double> numbers_at_1;
};

TEST(QuantityTable, EachRowReadsItsNumbersInTheOrderOfItsHeaders) {
    const FrequencyAnalysis a = TwoPoints();
    const std::vector<RowCase> cases = {
        {&kLevelQuantity, {3.5}},
        {&kPhaseQuantity, {-45.25}},
        {&kDelayQuantity, {2.5e-6}},
        {&kZinQuantity, {3.0, -4.0}},
        {&kAbcdQuantity, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}},
        // The ports' quantities: closed forms of the chain at point 1.
        {&kS11Quantity, {S11At1().db, S11At1().deg}},
        {&kS21Quantity, {S21At1().db, S21At1().deg}},
        {&kVswrQuantity, {(1.0 + S11At1().magnitude) / (1.0 - S11At1().magnitude)}},
    };
    ASSERT_EQ(cases.size(), kFrequencyQuantities.size());
    for (const RowCase& c : cases) {
        const FrequencyQuantity& q = *c.quantity;
        SCOPED_TRACE(q.word);
        EXPECT_EQ(q.count, c.numbers_at_1.size());
        EXPECT_EQ(HeaderCount(q.headers), q.count) << q.headers;
        EXPECT_EQ(q.points(a), 2u);
        QuantityNumbers numbers{};
        q.read(a, 1, numbers);
        for (std::size_t i = 0; i < q.count; ++i) {
            EXPECT_NEAR(numbers[i], c.numbers_at_1[i], 1e-12 * std::abs(c.numbers_at_1[i])) << i;
        }
    }
}

TEST(QuantityTable, WordsAndHeadersAreUniqueAndOnlyLevelNeedsNoChain) {
    std::set<std::string_view> words;
    std::set<std::string> headers{"frequency_hz"};
    for (const FrequencyQuantity* q : kFrequencyQuantities) {
        EXPECT_TRUE(words.insert(q->word).second) << q->word;
        for (std::string_view rest = q->headers;;) {
            const std::size_t comma = rest.find(',');
            EXPECT_TRUE(headers.insert(std::string(rest.substr(0, comma))).second) << rest;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        EXPECT_EQ(q->needs_chain, q != &kLevelQuantity) << q->word;
        EXPECT_EQ(FrequencyQuantityNamed(q->word), q);
    }
}

TEST(QuantityTable, UnknownWordsNameNoQuantity) {
    for (const char* word : {"", "Level", "level ", "gain", "abcd,level", "zin_real_ohm"}) {
        EXPECT_EQ(FrequencyQuantityNamed(word), nullptr) << '"' << word << '"';
    }
}

// Without the chain the analysis holds the level only; a view then draws its
// chain panels empty.
TEST(QuantityTable, TheChainQuantitiesAreHeldOnlyWithTheChain) {
    FrequencyAnalysis a;
    a.frequencies = {10.0, 20.0};
    a.levels = {1.0, 2.0};
    for (const FrequencyQuantity* q : kFrequencyQuantities) {
        EXPECT_EQ(HoldsQuantity(a, *q), !q->needs_chain) << q->word;
        EXPECT_TRUE(HoldsQuantity(TwoPoints(), *q)) << q->word;
    }
}

struct ReadingCase {
    const char* name;
    QuantityReading reading;
    Complex zin;  // the input impedance at point 0
    double expected;
    std::string_view unit;
};

TEST(QuantityTable, ReadingsTakeOneNumberFromTheQuantity) {
    const std::vector<ReadingCase> cases = {
        {"Level", {&kLevelQuantity, Reading::kValue}, {}, 3.5, "dB"},
        {"GainIsMinusTheLevel", {&kLevelQuantity, Reading::kNegated}, {}, -3.5, "dB"},
        {"Delay", {&kDelayQuantity, Reading::kValue}, {}, 2.5e-6, "s"},
        {"Magnitude", {&kZinQuantity, Reading::kMagnitude}, {3.0, -4.0}, 5.0, "\u03A9"},
        {"MagnitudeOfAnOpen", {&kZinQuantity, Reading::kMagnitude}, {kInf, 1.0}, kInf, "\u03A9"},
        {"ArgumentInDegrees", {&kZinQuantity, Reading::kArgumentDegrees}, {0.0, -4.0}, -90.0, "\u00B0"},
        {"ArgumentOfANegativeReal", {&kZinQuantity, Reading::kArgumentDegrees}, {-2.0, 0.0}, 180.0, "\u00B0"},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrequencyAnalysis a = TwoPoints();
        std::swap(a.levels[0], a.levels[1]);
        std::swap(a.group_delay_s[0], a.group_delay_s[1]);
        a.input_impedance[0] = c.zin;
        EXPECT_DOUBLE_EQ(ReadingAt(c.reading, a, 0), c.expected);
        EXPECT_EQ(ReadingUnit(c.reading), c.unit);
    }
}

// The argument is converted with 180 / pi, bit for bit what the readout
// and the views have always shown.
TEST(QuantityTable, TheArgumentIsConvertedWithOneFactor) {
    FrequencyAnalysis a = TwoPoints();
    a.input_impedance[0] = {3.0, 4.0};
    EXPECT_EQ(ReadingAt({&kZinQuantity, Reading::kArgumentDegrees}, a, 0),
              std::atan2(4.0, 3.0) * 57.29577951308232);
}

}  // namespace
}  // namespace vesk
