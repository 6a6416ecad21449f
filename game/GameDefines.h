#pragma once

#include "game/Prelude.h"

namespace Velmor {
inline namespace GameDefines {

/// Stored by number. `NUM_PARKS` is a count, not a park.
enum class EPark { OCEAN_BAY, RAINFOREST, ARCTIC_ICE, NUM_PARKS };

/// Where a park is in its day. Stored by number.
enum class EParkState { INITIAL_FTUE, BEGIN_NEW_DAY, OPEN, CLOSING_TIME, CLOSED };

enum class ECurrencyType { MONEY, GEMS };

/// The pages of the area panel.
enum class EPanel { LOCKED, UNLOCKED, FISH, STAFF, FEES, STATS, MARKETING };

} // namespace GameDefines
} // namespace Velmor
