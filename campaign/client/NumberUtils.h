#pragma once

#include <algorithm>
#include <bit>

namespace VantrixOrbiqSDK::NumberUtils {

/// The smallest power of two not below `n`, from 1 up to 2^30, the largest that an int holds.
constexpr int CeilToPowerOfTwo(int n)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(n, 1, 1 << 30))));
}

/// The largest power of two not above `n`, and at least 1.
constexpr int FloorToPowerOfTwo(int n)
{
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(n, 1))));
}

/// The number of set bits; 0 for a negative number.
constexpr int GetPopCount(int n)
{
    return std::popcount(static_cast<unsigned>(std::max(n, 0)));
}

} // namespace VantrixOrbiqSDK::NumberUtils
