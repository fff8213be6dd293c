/*
 * Replaces the global operator new and delete of the process with versions over malloc and free
 * that can keep a tally. Each form of new ends in allocate() and each form of delete in release(),
 * which touch the shared tally only while an AllocationCounter is alive. The counter's constructor
 * clears the tally and opens it, count() reads it at any moment, and the destructor closes it.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
AllocationCount current;

void *allocate(std::size_t size, std::size_t alignment)
{
    void *p = nullptr;
    // Plain new passes alignment 0 and so takes this path. A size of 0 becomes 1, since malloc(0)
    // may return null, which would read as a failure.
    if (alignment <= alignof(std::max_align_t))
        p = std::malloc(size ? size : 1);
    else if (posix_memalign(&p, alignment, size ? size : 1) != 0)
        p = nullptr;
    if (p && counting) {
        ++current.allocations;
        current.retainedBytes += static_cast<long long>(malloc_usable_size(p));
    }
    return p;
}

void release(void *p)
{
    // The size must be read before the block is freed. Freeing a block made before the count
    // opened also subtracts, so retainedBytes can go below zero: hence the signed type.
    if (p && counting)
        current.retainedBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

void *allocateOrThrow(std::size_t size, std::size_t alignment)
{
    if (void *p = allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

} // namespace

AllocationCounter::AllocationCounter()
{
    current = {};
    counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

AllocationCount AllocationCounter::count() const { return current; }

void *operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void *operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void *operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, std::size_t(alignment));
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return allocate(size, 0); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return allocate(size, 0); }
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return allocate(size, std::size_t(alignment));
}

// free() takes blocks from malloc and posix_memalign alike, so size and alignment can be ignored
// throughout.
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, std::size_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t) noexcept { release(p); }
void operator delete(void *p, std::align_val_t) noexcept { release(p); }
void operator delete[](void *p, std::align_val_t) noexcept { release(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { release(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { release(p); }
