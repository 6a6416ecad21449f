#pragma once

#include <cstdint>
#include <limits>

namespace BrellowEngine {

/// The bounds, both included, within which the configuration may set a number. A value outside them, or one that is
/// not finite, is logged and not used.
struct RemoteConfigRange {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};

/// What each kind of number that records take from the configuration may be. Every configurable number has one, so
/// that no server can send a value that breaks the game.
namespace RemoteConfigRanges {

/// The most that a price, a reward or a starting sum may be. Wallets add such amounts up, times at most
/// `MAX_MULTIPLIER` and `MAX_HOURS`, for as long as the game is played: under this ceiling they stay finite, and so
/// show, save and load as the numbers that they are.
inline constexpr double MAX_AMOUNT = 1e12;
inline constexpr double MAX_MULTIPLIER = 1000;
inline constexpr double MAX_HOURS = 365 * 24;
inline constexpr double MAX_SECONDS = MAX_HOURS * 3600;
/// Of things that the player sees one by one, such as rewards, tips or research points.
inline constexpr double MAX_COUNT = 1000;

inline constexpr RemoteConfigRange AMOUNT{0, MAX_AMOUNT};
inline constexpr RemoteConfigRange MULTIPLIER{0, MAX_MULTIPLIER};
inline constexpr RemoteConfigRange HOURS{0, MAX_HOURS};
inline constexpr RemoteConfigRange SECONDS{0, MAX_SECONDS};
inline constexpr RemoteConfigRange COUNT{0, MAX_COUNT};
inline constexpr RemoteConfigRange CHANCE{0, 1};
/// Of a movement, in its own units a second.
inline constexpr RemoteConfigRange SPEED{0, 1e6};
/// A park's rating, or a step of it.
inline constexpr RemoteConfigRange RATING{0, std::numeric_limits<int32_t>::max()};
/// A most-of-something, where -1 is none.
inline constexpr RemoteConfigRange LIMIT{-1, std::numeric_limits<int32_t>::max()};

} // namespace RemoteConfigRanges

} // namespace BrellowEngine
