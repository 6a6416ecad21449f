#include "platform/base/Recycled.h"

#include <algorithm>
#include <array>
#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace Platform::Recycled {
namespace {

constexpr size_t STEP = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t SHELF_COUNT = LARGEST / STEP;
/// An empty shelf takes as many blocks again as it has had, up to this many bytes at once: a rising peak, such as the
/// longest queue so far, then goes to the heap a few times and not at each new high.
constexpr size_t LARGEST_REFILL = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// A shelved block is poisoned for the sanitizer, as freed memory would be, all but its link: the leak checker follows
/// no pointer kept in poisoned memory, and would take every block below the top of a shelf for lost.
struct Shelves {
    ~Shelves()
    {
        isClosed = true;
        for (size_t shelf = 0; shelf < SHELF_COUNT; ++shelf) {
            while (FreeBlock* block = Pop(shelf))
                ::operator delete(block);
        }
    }

    FreeBlock* Pop(size_t shelf)
    {
        FreeBlock* block = top[shelf];
        if (!block)
            return nullptr;
        ASAN_UNPOISON_MEMORY_REGION(block, (shelf + 1) * STEP);
        top[shelf] = block->next;
        return block;
    }

    void Push(size_t shelf, void* memory)
    {
        FreeBlock* block = new (memory) FreeBlock{top[shelf]};
        top[shelf] = block;
        ASAN_POISON_MEMORY_REGION(block + 1, (shelf + 1) * STEP - sizeof(FreeBlock));
    }

    std::array<FreeBlock*, SHELF_COUNT> top{};
    /// How many blocks each shelf has taken from the heap.
    std::array<size_t, SHELF_COUNT> made{};
    /// Blocks asked for or freed during the thread's last destructors come from and go straight back to the heap.
    bool isClosed = false;
};

thread_local Shelves shelves;

/// The shelf of blocks that fit that many bytes.
size_t ShelfOf(size_t bytes)
{
    return (std::max<size_t>(bytes, 1) - 1) / STEP;
}

} // namespace

void* Allocate(size_t bytes)
{
    if (bytes > LARGEST)
        return ::operator new(bytes);
    const size_t shelf = ShelfOf(bytes);
    if (FreeBlock* block = shelves.Pop(shelf))
        return block;
    const size_t size = (shelf + 1) * STEP;
    // A block of the shelf's size even so, as another thread may shelve it, but no spares on a closed shelf: nobody
    // would give them back.
    const size_t refill = shelves.isClosed ? 1 : std::clamp<size_t>(shelves.made[shelf], 1, LARGEST_REFILL / size);
    shelves.made[shelf] += refill;
    for (size_t spare = 1; spare < refill; ++spare)
        shelves.Push(shelf, ::operator new(size));
    return ::operator new(size);
}

void Free(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes > LARGEST || shelves.isClosed)
        return ::operator delete(block);
    shelves.Push(ShelfOf(bytes), block);
}

} // namespace Platform::Recycled
