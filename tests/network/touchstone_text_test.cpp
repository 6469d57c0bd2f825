/*
 * Checks the Touchstone text that FormatTouchstone writes from a sweep. The text is a "!" line
 * with the name, then an option line "# HZ S RI R" with the reference impedance. Then comes one
 * row per frequency: the frequency, followed by the real and imaginary parts of S11, S21, S12 and
 * S22 from the chain matrix paired with that frequency. Rows come out in rising frequency, the
 * name is cut to printable ASCII, and each number parses back to the same double.
 */
#include "network/touchstone_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "network/ladder_chain.h"
#include "network/ladder_quantities.h"
#include "tests/network/butterworth_ladder.h"

namespace vesk {
namespace {

// A series resistor of 50 ohm between 50 ohm ports: S11 = S22 = 1/3,
// S21 = S12 = 2/3 at every frequency.
ChainMatrix Series50() {
    // Only B is set, and a default ChainMatrix is the identity (the through line below), so this
    // is a series impedance of 50. With Z0 = 50, S11 = (B/Z0) / (2 + B/Z0) = 1/3 and S21 = 2 / (2
    // + B/Z0) = 2/3.
    ChainMatrix m;
    m.B = {50.0, 0.0};
    return m;
}

// Each number follows the one before it after a single space, and a zero is written as a bare 0.
constexpr const char* kSeries50Row =
    " 0.3333333333333333 0 0.6666666666666666 0 0.6666666666666666 0 0.3333333333333333 0\n";

TEST(TouchstoneText, HeaderAndOneLinePerPoint) {
    const std::vector<double> frequencies{1000.0, 2500.5};
    const std::vector<ChainMatrix> chains{Series50(), Series50()};
    EXPECT_EQ(FormatTouchstone("series.txt", 50.0, Ladder{}, frequencies, chains),
              std::string("! series.txt - S-parameters by vesk\n"
                          "# HZ S RI R 50\n"
                          "1000") +
                  kSeries50Row + "2500.5" + kSeries50Row);
}

TEST(TouchstoneText, DownwardSweepIsWrittenUpward) {
    const std::vector<double> frequencies{3000.0, 2000.0, 1000.0};
    const std::vector<ChainMatrix> chains{ChainMatrix{}, Series50(), Series50()};
    const std::string text = FormatTouchstone("a", 50.0, Ladder{}, frequencies, chains);
    // The identity (a through line) has S21 = 1 and is the last row.
    EXPECT_EQ(text.substr(text.find("\n1000 ")),
              std::string("\n1000") + kSeries50Row + "2000" + kSeries50Row + "3000 0 0 1 0 1 0 0 0\n");
}

TEST(TouchstoneText, NameKeepsToPrintableAsciiAndZ0IsShortest) {
    // Each byte outside printable ASCII becomes one '?', both the four high bytes and the newline.
    // With no frequencies, only the two header lines are written.
    const std::string text = FormatTouchstone("r\xc3\xa9sum\xc3\xa9\n.txt", 75.25, Ladder{}, {}, {});
    EXPECT_EQ(text, "! r??sum???.txt - S-parameters by vesk\n# HZ S RI R 75.25\n");
}

// Every number reads back to the S-parameter it stands for, bit for bit.
TEST(TouchstoneText, NumbersRoundTrip) {
    const auto record = butterworth::Ladder(false);
    std::vector<double> frequencies;
    std::vector<ChainMatrix> chains;
    for (int b = 0; b <= 20; ++b) {
        frequencies.push_back(123.456 * b + 0.1);
        chains.push_back(ComputeLadderChain(testing::LadderOf(*record), frequencies.back()).value);
    }
    std::istringstream lines(FormatTouchstone("bw", 50.0, testing::LadderOf(*record), frequencies, chains));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<double> numbers;
        // from_chars does not skip spaces, so stepping over exactly one character after each
        // number also checks that numbers are split by single spaces.
        for (const char* p = line.data(); p < line.data() + line.size();) {
            double value = 0.0;
            const auto result = std::from_chars(p, line.data() + line.size(), value);
            ASSERT_EQ(result.ec, std::errc{}) << line;
            numbers.push_back(value);
            p = result.ptr + (result.ptr < line.data() + line.size() ? 1 : 0);
        }
        const SParameters s = ComputeSParameters(chains[i], 50.0);
        const std::vector<double> expected{frequencies[i], s.s11.re, s.s11.im, s.s21.re, s.s21.im,
                                           s.s12.re,       s.s12.im, s.s22.re, s.s22.im};
        // Exact equality: the written text must read back bit for bit.
        EXPECT_EQ(numbers, expected) << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
}  // namespace vesk
