// Memory for the transforms' large arrays.
//
// Fresh memory is mapped page by page as it is first touched, and with 4 KB
// pages the megabytes these arrays span take longer to map than the
// transforms take to run. A large block is therefore aligned to 2 MB and
// offered to the kernel for transparent huge pages; where the kernel
// declines, it is ordinary memory. A small block is aligned to a cache line.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>

namespace vesk {

// `bytes` of memory as HugePageBlock takes it (2 MB-aligned and offered for
// huge pages when large); throws std::bad_alloc. Give it back with
// ReleaseForHugePages and the same `bytes`.
void* AllocateForHugePages(std::size_t bytes);
void ReleaseForHugePages(void* block, std::size_t bytes);

// A standard allocator over AllocateForHugePages, for containers that grow
// to megabytes (a recorded picture's operations).
template <class T>
struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}  // NOLINT: conversions are what allocators do
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateForHugePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { ReleaseForHugePages(p, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const HugePageAllocator&, const HugePageAllocator<U>&) {
        return true;
    }
};

class HugePageBlock {
public:
    explicit HugePageBlock(std::size_t bytes);  // throws std::bad_alloc
    ~HugePageBlock();
    HugePageBlock(const HugePageBlock&) = delete;
    HugePageBlock& operator=(const HugePageBlock&) = delete;

    // `count` value-initialised objects of a trivially destructible T placed
    // `offset` bytes into the block, which must hold them and align them.
    template <class T>
    std::span<T> Array(std::size_t offset, std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        return {std::uninitialized_value_construct_n(reinterpret_cast<T*>(base_ + offset), count) - count, count};
    }

private:
    std::byte* base_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace vesk
