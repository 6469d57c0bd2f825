// vesk snap run as a separate process: the new text, the moves told on
// standard error, the file written in place, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

using testing::ReadFile;
using testing::RunVesk;

// Both paths are built by string-literal concatenation with VESK_TEST_DATA_DIR, so the build must
// define that macro as a quoted folder path.
const std::string kFixture = VESK_TEST_DATA_DIR "/snap/annotated_lowpass.txt";
const std::string kSnappedE24 = VESK_TEST_DATA_DIR "/snap/annotated_lowpass.e24.txt";

// Builds the standard error expected from snap: each move gets the input path as given on the
// command line and a colon in front, and ends with a newline. For example, Told("a.txt", {"9: R 50
// -> 51 (+2.00 %)"}) gives "a.txt:9: R 50 -> 51 (+2.00 %)\n". No moves give "".
std::string Told(const std::string& file, const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& move : moves) text += file + ":" + move + "\n";
    return text;
}

// Each percentage is the change relative to the old value. For example, 50 -> 51 is +2.00 %, and
// 0.0044 -> 0.0043 is -0.0001/0.0044 = -2.27 %.
const std::vector<std::string> kMovesE24 = {
    "9: R 50 -> 51 (+2.00 %)",
    "14: C1 1.96726e-06 -> 2e-06 (+1.66 %)",
    "18: L1 0.0128759 -> 0.013 (+0.96 %)",
    "28: L1 0.0044 -> 0.0043 (-2.27 %)",
    "37: R 49.9 -> 51 (+2.20 %)",
};

TEST(SnapCommand, WritesTheNewTextToStandardOutputAndTellsEachMove) {
    const auto r = RunVesk({"snap", kFixture, "--series", "E24"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, ReadFile(kSnappedE24));
    EXPECT_EQ(r.err, Told(kFixture, kMovesE24));
}

// The input is also the output. The folder listing checks that no temporary or backup file is left
// beside it.
TEST(SnapCommand, WritesOverTheInputWholeAndLeavesNothingElse) {
    testing::TemporaryFolder folder;
    const std::string file = folder.Write("ladder.txt", ReadFile(kFixture));
    // The equals form of --series is used here, while the other tests pass the value as a separate
    // word.
    const auto r = RunVesk({"snap", file, "--series=E24", "-o", file});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, Told(file, kMovesE24));
    EXPECT_EQ(ReadFile(file), ReadFile(kSnappedE24));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"ladder.txt"});
}

TEST(SnapCommand, MovesOnlyTheKindsAskedFor) {
    testing::TemporaryFolder folder;
    const std::string out = folder.Path("out.txt").string();
    // Only C elements are moved, and to E6, where 1.96726e-06 goes to 2.2e-06: (2.2 - 1.96726) /
    // 1.96726 = +11.83 %.
    const auto r = RunVesk({"snap", kFixture, "--kinds", "C", "--series", "E6", "-o", out});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err, Told(kFixture, {"14: C1 1.96726e-06 -> 2.2e-06 (+11.83 %)"}));
    // Everything but that one value must stay byte for byte. The trailing space in the search text
    // keeps the match on the whole value. The move is told as 1.96726e-06, while the fixture
    // spells it 1.96726e-6.
    EXPECT_EQ(ReadFile(out), testing::ReplaceAll(ReadFile(kFixture), "C1 1.96726e-6 ", "C1 2.2e-06 "));
}

// A refused file or output writes nothing and tells no move.
TEST(SnapCommand, RefusalsWriteNothing) {
    testing::TemporaryFolder folder;
    const std::string malformed = folder.Write("bad.txt", "begin\ntype 4\nL1 0.0011\nbogus\nend\n");
    const std::string out = folder.Path("out.txt").string();
    struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"snap", folder.Path("none.txt").string(), "--series", "E12", "-o", out},
         folder.Path("none.txt").string() + ": cannot open the file"},
        {{"snap", malformed, "--series", "E12", "-o", out}, malformed + ":4: "},
        {{"snap", kFixture, "--series", "E12", "-o", folder.Path("no/such/folder.txt").string()}, "cannot write "},
    };
    for (const auto& c : cases) {
        const auto r = RunVesk(c.arguments);
        EXPECT_EQ(r.exit_status, 1) << r.err;
        EXPECT_EQ(r.out, "");
        // Only the start of the message is compared, so any reason after the prefix may vary.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        // Exactly one line on standard error means no move was told before the refusal.
        EXPECT_EQ(testing::Lines(r.err).size(), 1u) << r.err;
    }
    // out.txt was never created by any of the three runs.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"bad.txt"});
}

}  // namespace
}  // namespace vesk
