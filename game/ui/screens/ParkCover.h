#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Marks a screen that covers the park, as an overlay does with its backdrop over the whole window. The overlay
/// template carries it, so an overlay says in its content whether it covers the park. While a screen that covers it
/// shows, or a campaign popup is open, the park takes no drags or taps, the gull waits, no lesson or day's report
/// begins, and what floats over the park recedes.
class ParkCover : public Component {
public:
    static void Describe(Type<ParkCover>&) {}

    /// Whether a screen that covers the park shows, or something that is none of the game's screens lies over it.
    static bool IsParkCovered();
    /// Whether the park is the player's to play: the HUD shows in front of every other screen, and nothing covers
    /// the park.
    static bool IsPlayerFree();

    /// Installed by the campaign service, every popup of which covers the park.
    inline static std::function<bool()> isCoveredBeyondScreens;
};

} // namespace Velmor
