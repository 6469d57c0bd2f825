#include "network/huge_page_block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace vesk {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kCacheLine = 64;

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

void* AllocateForHugePages(std::size_t bytes) {
    // A small block keeps ordinary pages: a huge page would map 2 MB for it.
    const std::size_t alignment = bytes < kHugePage ? kCacheLine : kHugePage;
    // aligned_alloc takes sizes that are a multiple of the alignment.
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, alignment);
    void* block = std::aligned_alloc(alignment, size);
    if (block == nullptr) throw std::bad_alloc();
    if (alignment == kHugePage) ::madvise(block, size, MADV_HUGEPAGE);  // a hint: refused, it leaves ordinary pages
    return block;
}

HugePageBlock::HugePageBlock(std::size_t bytes) : base_(static_cast<std::byte*>(AllocateForHugePages(bytes))) {}

HugePageBlock::~HugePageBlock() { std::free(base_); }

}  // namespace vesk
