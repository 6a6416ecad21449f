#include "platform/base/Recycled.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Platform;

// A rising number of live blocks, such as the longest queue so far, reaches the heap a few times and not at each new
// high; and what was freed is handed out again without it.
TEST(Recycled, ARisingPeakReachesTheHeapAFewTimes)
{
    constexpr size_t PEAK = 1000, BYTES = 40;
    // A thread of its own starts with empty shelves.
    std::thread([] {
        std::vector<void*> blocks;
        blocks.reserve(PEAK);
        for (const bool isAgain : {false, true}) {
            const AllocationCounter allocations;
            size_t trips = 0;
            while (blocks.size() < PEAK) {
                const size_t before = allocations.Count();
                blocks.push_back(Recycled::Allocate(BYTES));
                trips += allocations.Count() != before;
            }
            // Doubling: once for each power of two up to the peak.
            EXPECT_LE(trips, isAgain ? 0u : 11u);
            for (void* block : blocks)
                Recycled::Free(block, BYTES);
            blocks.clear();
        }
    }).join();
}

#if __has_feature(address_sanitizer)

// The leak checker may look while blocks wait on a shelf, as a fuzzer's does after each input.
TEST(Recycled, BlocksOnAShelfAreNotTakenForLeaks)
{
    constexpr size_t COUNT = 8, BYTES = 72;
    std::vector<void*> blocks;
    for (size_t i = 0; i < COUNT; ++i)
        blocks.push_back(Recycled::Allocate(BYTES));
    // Nothing but the shelf may point at them.
    for (void*& block : blocks)
        Recycled::Free(std::exchange(block, nullptr), BYTES);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

#endif

namespace {

/// Asks for a block in a thread's last destructors, after that thread's shelves have closed, and notes how many blocks
/// that took from the heap.
struct LastUser {
    inline static size_t heapBlocks = 0;
    bool isUsed = false;

    ~LastUser()
    {
        const AllocationCounter allocations;
        Recycled::Free(Recycled::Allocate(40), 40);
        heapBlocks = allocations.Count();
    }
};

} // namespace

// Once a thread's shelves have closed, nothing may be put on them: no one would give it back.
TEST(Recycled, ABlockAskedForAsTheThreadEndsLeavesNothingOnItsShelves)
{
    std::thread([] {
        // Made before the shelves, so it is destroyed after them.
        thread_local LastUser last;
        last.isUsed = true;
        std::vector<void*> blocks(100);
        for (void*& block : blocks)
            block = Recycled::Allocate(40);
        for (void* block : blocks)
            Recycled::Free(block, 40);
    }).join();
    EXPECT_EQ(LastUser::heapBlocks, 1u);
}
