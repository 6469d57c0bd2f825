#include "network/huge_page_block.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "network/complex.h"

namespace vesk {
namespace {

struct BlockCase {
    const char* name;
    std::size_t bytes;
    std::size_t alignment;  // of the block's start
};

// Test logs name the case instead of dumping its fields.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class HugePageBlockTest : public ::testing::TestWithParam<BlockCase> {};

// The arrays start zeroed on the block's alignment: a cache line for a small
// block, a huge page for a large one, where the kernel can back it with huge
// pages from the first byte on.
TEST_P(HugePageBlockTest, ArraysStartZeroedOnTheBlocksAlignment) {
    const BlockCase& c = GetParam();
    HugePageBlock block(c.bytes);
    const std::size_t count = c.bytes / sizeof(Complex);
    const auto entries = block.Array<Complex>(0, count);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entries.data()) % c.alignment, 0u);
    EXPECT_TRUE(std::all_of(entries.begin(), entries.end(), [](Complex z) { return z.re == 0.0 && z.im == 0.0; }));
    if (count > 0) {
        entries.back() = {1.0, -1.0};  // the last byte is the block's own
        EXPECT_EQ(entries.back().im, -1.0);
    }
}

constexpr std::size_t kHugePage = std::size_t{2} << 20;

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugePageBlockTest,
    ::testing::Values(BlockCase{"Empty", 0, 64}, BlockCase{"OneEntry", sizeof(Complex), 64},
                      BlockCase{"JustBelowAHugePage", kHugePage - sizeof(Complex), 64},
                      BlockCase{"OneHugePage", kHugePage, kHugePage},
                      BlockCase{"BothWorkspaceArrays", 2 * 100000 * sizeof(Complex), kHugePage}),
    [](const auto& test) { return std::string(test.param.name); });

// A large block is its own mapping, even where the heap is told to keep
// large freed blocks (as the command line does): released, its pages are
// gone from the process, not left resident in the heap.
TEST(HugePageBlockRelease, LargeBlockIsUnmappedWhenReleased) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    constexpr std::size_t kBytes = 3 * kHugePage + 12345;
    void* block = AllocateForHugePages(kBytes);
    std::fill_n(static_cast<unsigned char*>(block), kBytes, 0xA5);
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident(kBytes / static_cast<std::size_t>(page) + 1);
    ASSERT_EQ(::mincore(block, kBytes, resident.data()), 0);
    ReleaseForHugePages(block, kBytes);
    errno = 0;
    EXPECT_EQ(::mincore(block, kBytes, resident.data()), -1);
    EXPECT_EQ(errno, ENOMEM);
}

}  // namespace
}  // namespace vesk
