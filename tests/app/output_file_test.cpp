// The CSV and picture files go through a small buffer into a temporary file
// renamed over the path on Commit: pieces of every size arrive in order,
// across many buffer lengths, and nothing is left when there is no commit.
#include "app/cli/output_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace vesk {
namespace {

std::string ContentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appended texts (short, and longer than any room) and rooms filled partly,
// in random order, for about a megabyte: the file holds them in order.
TEST(OutputFile, PiecesOfEverySizeArriveInOrder) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "out.csv";
    std::mt19937 random(7);
    std::string expected;
    OutputFile file(path.string());
    while (expected.size() < 1'000'000) {
        const auto letter = static_cast<char>('a' + expected.size() % 26);
        switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0: {
                const std::string text(std::uniform_int_distribution<std::size_t>(0, 40)(random), letter);
                file.Append(text);
                expected += text;
                break;
            }
            case 1: {
                const std::string text(std::uniform_int_distribution<std::size_t>(4000, 200'000)(random), letter);
                file.Append(text);
                expected += text;
                break;
            }
            default: {
                const std::size_t room = std::uniform_int_distribution<std::size_t>(1, OutputFile::kLargestRoom)(random);
                const std::size_t used = std::uniform_int_distribution<std::size_t>(0, room)(random);
                char* out = file.Room(room);
                file.Advance(std::fill_n(out, used, letter));
                expected.append(used, letter);
                break;
            }
        }
    }
    ASSERT_TRUE(file.Commit().ok());
    EXPECT_EQ(ContentOf(path), expected);
}

TEST(OutputFile, NothingIsLeftWithoutACommit) {
    const testing::TemporaryFolder folder;
    {
        OutputFile file((folder.path() / "out.csv").string());
        file.Append(std::string(300'000, 'x'));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Each step that can fail names itself, the path and the system's error, and
// leaves nothing behind.
TEST(OutputFile, NamesTheStepThatFailed) {
    const testing::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path("taken"));
    const struct {
        const char* name;
        std::string path;
        OutputFailureKind kind;
        int error_number;
    } cases[] = {
        {"NoSuchFolder", folder.Path("missing/out.csv").string(), OutputFailureKind::CannotCreate, ENOENT},
        {"AFolderInTheWay", folder.Path("taken").string(), OutputFailureKind::CannotRename, EISDIR},
    };
    for (const auto& c : cases) {
        const OutputResult result = WriteOutputFile(c.path, "a,b\n");
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.failure().kind, c.kind) << c.name;
        EXPECT_EQ(result.failure().path, c.path) << c.name;
        EXPECT_EQ(result.failure().error_number, c.error_number) << c.name;
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken"});
}

}  // namespace
}  // namespace vesk
