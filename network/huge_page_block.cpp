#include "network/huge_page_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace vesk {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer watches the bounds of heap blocks, not of mappings.
constexpr bool kHeapOnly = true;
#elif defined(__has_feature)
constexpr bool kHeapOnly = __has_feature(address_sanitizer);
#else
constexpr bool kHeapOnly = false;
#endif

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

HugePageBlock::HugePageBlock(std::size_t bytes) {
    if (kHeapOnly) {
        base_ = static_cast<std::byte*>(::operator new(bytes, std::align_val_t{64}));
        return;
    }
    if (bytes < kHugePage) {
        // A small block keeps ordinary pages: a huge page would map 2 MB for it.
        size_ = RoundUp(bytes == 0 ? 1 : bytes, 4096);
        void* block = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        base_ = static_cast<std::byte*>(block);
        return;
    }
    // Map one huge page more than needed and give back the unaligned ends.
    size_ = RoundUp(bytes, kHugePage);
    void* block = ::mmap(nullptr, size_ + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(block);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t head = RoundUp(address, kHugePage) - address;
    if (head > 0) ::munmap(start, head);
    ::munmap(start + head + size_, kHugePage - head);
    base_ = start + head;
    ::madvise(base_, size_, MADV_HUGEPAGE);  // a hint: refused, it leaves ordinary pages
}

HugePageBlock::~HugePageBlock() {
    if (kHeapOnly) {
        ::operator delete(base_, std::align_val_t{64});
    } else {
        ::munmap(base_, size_);
    }
}

}  // namespace vesk
