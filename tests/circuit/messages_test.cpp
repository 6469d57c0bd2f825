#include "circuit/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vesk {
namespace {

TEST(MalformedLineMessage, KeepsTheWholeLineWithItsLineFeed) {
    EXPECT_EQ(messages::MalformedLine("  # note\n"), "error :   # note\n");
    EXPECT_EQ(messages::MalformedLine("\n"), "error : \n");
}

TEST(MalformedLineMessage, ShowsUtf8AsItIs) {
    EXPECT_EQ(messages::MalformedLine("周波数 1\n"), "error : 周波数 1\n");
}

TEST(MalformedLineMessage, DecodesCodePage932) {
    // "周波数" in code page 932.
    EXPECT_EQ(messages::MalformedLine("\x8e\xfc\x94\x67\x90\x94\n"), "error : 周波数\n");
}

TEST(MalformedLineMessage, NeverPrintsInvalidBytes) {
    // 0xFF is no lead byte in either encoding; 0x81 at the end is a cut-off pair.
    EXPECT_EQ(messages::MalformedLine("a\xff" "b\x81"), "error : a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

// Which bytes count as UTF-8 (shown as they are) and which are taken as code
// page 932: each well-formed sequence at the edges of its range, and each way
// a sequence can be ill-formed.
struct EncodingCase {
    const char* name;
    const char* bytes;
    bool utf8;
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, ShowsUtf8AsItIsAndDecodesAnythingElse) {
    const std::string bytes = GetParam().bytes;
    const std::string shown = messages::DecodeForDisplay(bytes);
    if (GetParam().utf8) {
        EXPECT_EQ(shown, bytes);
    } else {
        // Decoded text is UTF-8, so it can never equal bytes that are not.
        EXPECT_NE(shown, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EncodingTest,
    ::testing::Values(
        EncodingCase{"Ascii", "f_max 1\n", true},
        EncodingCase{"FirstTwoByte", "\xC2\x80", true},                 // U+0080
        EncodingCase{"LastTwoByte", "\xDF\xBF", true},                  // U+07FF
        EncodingCase{"FirstThreeByte", "\xE0\xA0\x80", true},           // U+0800
        EncodingCase{"LastBeforeSurrogates", "\xED\x9F\xBF", true},     // U+D7FF
        EncodingCase{"FirstAfterSurrogates", "\xEE\x80\x80", true},     // U+E000
        EncodingCase{"FirstFourByte", "\xF0\x90\x80\x80", true},        // U+10000
        EncodingCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},        // U+10FFFF
        EncodingCase{"FirstSurrogate", "\xED\xA0\x80", false},          // U+D800
        EncodingCase{"LastSurrogate", "\xED\xBF\xBF", false},           // U+DFFF
        EncodingCase{"OverlongTwoByteC0", "\xC0\xAF", false},           // '/'
        EncodingCase{"OverlongTwoByteC1", "\xC1\xBF", false},
        EncodingCase{"OverlongThreeByte", "\xE0\x80\xAF", false},
        EncodingCase{"LongestOverlongThreeByte", "\xE0\x9F\xBF", false},
        EncodingCase{"OverlongFourByte", "\xF0\x80\x80\xAF", false},
        EncodingCase{"LongestOverlongFourByte", "\xF0\x8F\xBF\xBF", false},
        EncodingCase{"AboveLastCodePoint", "\xF4\x90\x80\x80", false},  // U+110000
        EncodingCase{"LeadByteF5", "\xF5\x80\x80\x80", false},
        EncodingCase{"FiveByteForm", "\xF8\x88\x80\x80\x80", false},
        EncodingCase{"LoneContinuationByte", "\x80", false},
        EncodingCase{"TwoByteCutAtTheEnd", "a\xC3", false},
        EncodingCase{"ThreeByteCutAtTheEnd", "a\xE3\x81", false},
        EncodingCase{"FourByteCutAtTheEnd", "a\xF0\x9F\x98", false},
        EncodingCase{"ThreeByteCutByAscii", "\xE3\x81" "a", false},
        EncodingCase{"FourByteCutByAscii", "\xF0\x9F\x98" "a", false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
