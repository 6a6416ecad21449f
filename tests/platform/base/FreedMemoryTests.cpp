#include "platform/base/FreedMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

// The sanitizer's allocator keeps what is freed a while, to catch late uses, so this holds only with glibc's.
#if !__has_feature(address_sanitizer)

namespace {

/// Where blocks are shown, so that the compiler keeps their allocation.
char* volatile seen = nullptr;

std::unique_ptr<char[]> Touched(size_t bytes)
{
    auto block = std::make_unique<char[]>(bytes);
    seen = block.get();
    return block;
}

size_t ResidentBytes()
{
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(FreedMemory, LargeBlocksGoBackWhileSmallOnesAroundThemStay)
{
    // A large block come and gone is what would raise the allocator's own thresholds, whether it went before the call
    // or after it.
    Touched(16 << 20);
    Platform::FreedMemory::ReturnPromptly();
    Touched(16 << 20);
    const size_t before = ResidentBytes();

    // As a renderer's compiler or a loader does: working buffers, each followed by something small that is kept.
    std::vector<std::unique_ptr<char[]>> kept;
    {
        std::vector<std::unique_ptr<char[]>> working;
        for (int i = 0; i < 24; ++i) {
            working.push_back(Touched(1 << 20));
            kept.push_back(Touched(64));
        }
    }
    EXPECT_LT(ResidentBytes(), before + (4 << 20));
}

} // namespace

#endif
