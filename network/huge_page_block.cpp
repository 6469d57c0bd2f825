#include "network/huge_page_block.h"

#include <sys/mman.h>

#include <cstdint>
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
    if (bytes < kHugePage) {
        // aligned_alloc takes sizes that are a multiple of the alignment.
        void* block = std::aligned_alloc(kCacheLine, RoundUp(bytes == 0 ? 1 : bytes, kCacheLine));
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
    // A large block is mapped on its own, whatever the allocator's settings,
    // so that its pages go back to the kernel when it is released: 2 MB more
    // are mapped and the unaligned ends unmapped again.
    const std::size_t size = RoundUp(bytes, kHugePage);
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned != start) ::munmap(mapped, aligned - start);
    if (const std::size_t tail = kHugePage - (aligned - start); tail != 0) {
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    }
    void* block = reinterpret_cast<void*>(aligned);
    ::madvise(block, size, MADV_HUGEPAGE);  // a hint: refused, it leaves ordinary pages
    return block;
}

void ReleaseForHugePages(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (bytes < kHugePage) {
        std::free(block);
    } else {
        ::munmap(block, RoundUp(bytes, kHugePage));
    }
}

HugePageBlock::HugePageBlock(std::size_t bytes)
    : base_(static_cast<std::byte*>(AllocateForHugePages(bytes))), bytes_(bytes) {}

HugePageBlock::~HugePageBlock() { ReleaseForHugePages(base_, bytes_); }

}  // namespace vesk
