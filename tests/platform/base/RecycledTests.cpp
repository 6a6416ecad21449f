#include "platform/base/Recycled.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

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
