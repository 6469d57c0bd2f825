#include "circuit/messages.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vesk
