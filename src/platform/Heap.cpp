#include "platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace helvon {
namespace {

constexpr int kMegabyte = 1 << 20;
constexpr int kReserve = 64 * kMegabyte;
// The most that the allocator accepts. Larger blocks get a mapping of their own.
constexpr int kLargestHeapBlock = 32 * kMegabyte;

}  // namespace

void ReserveHeap() {
    mallopt(M_TOP_PAD, kReserve);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);

    char* const oldEnd = static_cast<char*>(sbrk(0));
    // More than the heap has left, so that it grows now, and by the whole reserve.
    void* volatile block = std::malloc(kMegabyte);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace helvon
