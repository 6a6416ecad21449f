/*
 * Keeps a tally of this thread's allocations, raised by the replaced operator new or by the
 * sanitizer's hook. The tally never goes down, since frees are not subtracted. A counter is the
 * difference from the tally at its making, so read it on the thread that made it.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

} // namespace

#if __has_feature(address_sanitizer)

// The sanitizer has allocation functions of its own, and calls this from them.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++allocationCount;
}

#else

void* operator new(size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

#endif

AllocationCounter::AllocationCounter() : _start(allocationCount) {}

size_t AllocationCounter::Count() const
{
    return allocationCount - _start;
}
