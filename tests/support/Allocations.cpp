/*
 * Replaces the global operator new with one that counts calls per thread and takes its memory from
 * malloc. With the address or thread sanitizer, nothing is replaced and the count is empty.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

std::optional<int64_t> helvon::AllocationCount() {
    return std::nullopt;
}

#else

static thread_local int64_t allocationCount = 0;

std::optional<int64_t> helvon::AllocationCount() {
    return allocationCount;
}

void* operator new(size_t size) {
    ++allocationCount;
    // malloc may return null for size 0, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
