/*
 * Checks that Function owns its target as a value: copies are independent, moves empty the source,
 * and targets are destroyed once. Counted keeps a static tally of living objects, Target wraps it
 * in a chosen size, and one template runs the same steps for a small and a large target.
 */
#include "platform/base/Function.h"
#include "tests/support/AllocationCounter.h"

#include <array>
#include <gtest/gtest.h>

using namespace Platform;

namespace {

/// Counts the copies of itself that are alive.
struct Counted {
    inline static int alive = 0;

    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    // A moved-from object still gets destroyed, so a move counts up as a copy does.
    Counted(Counted&&) noexcept { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
};

/// A call target of about that many bytes.
template <size_t Bytes>
struct Target {
    // The result depends on the size, which shows that the right target was called: with 4 bytes,
    // 1 gives 5.
    int operator()(int value) const { return value + static_cast<int>(padding.size()); }

    Counted counted;
    std::array<char, Bytes> padding{};
};

template <size_t Bytes>
void ExpectEachCopyCallsAndEndsOnce()
{
    {
        Function<int(int)> function = Target<Bytes>{};
        Function<int(int)> copy = function;
        Function<int(int)> moved = std::move(function);
        EXPECT_FALSE(function);
        EXPECT_EQ(copy(1), 1 + static_cast<int>(Bytes));
        EXPECT_EQ(moved(2), 2 + static_cast<int>(Bytes));
        EXPECT_EQ(Counted::alive, 2);
        // The old target of copy ends as the new one arrives, so the count stays at 2.
        copy = moved;
        EXPECT_EQ(Counted::alive, 2);
        moved = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace

// Small targets are kept inside, large ones in recycled memory: either way they behave as in `std::function`.
TEST(Function, CopiesMovesAndEndsEachTargetOnce)
{
    ExpectEachCopyCallsAndEndsOnce<4>();
    ExpectEachCopyCallsAndEndsOnce<400>();
}

TEST(Function, IsEmptyForANullFunctionPointer)
{
    int (*none)(int) = nullptr;
    EXPECT_FALSE(Function<int(int)>(none));
    // The plus sign turns the lambda into a plain function pointer.
    EXPECT_EQ(Function<int(int)>(+[](int value) { return -value; })(3), -3);
}

TEST(Function, ALargeTargetMadeEveryFrameReusesItsMemory)
{
    const auto make = [] { return Function<int(int)>(Target<400>{}); };
    // The first target may allocate; its memory is then there to be reused once counting starts.
    make();
    const AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(make()(0), 400);
    EXPECT_EQ(allocations.Count(), 0u);
}
